#pragma once

#include <boost/describe.hpp>

#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/PathTween.h"
#include "game/Prelude.h"

namespace game {

/// A trip that a car is sent on.
struct PathData {
    std::vector<Ref<Node>> pathGo;  ///< Each has its points as children.
    Ref<Node> placeGo;              ///< Where it leads, if to a place.
    Action callAction;
};

BOOST_DEFINE_ENUM_CLASS(TimeValue, time, speed)
BOOST_DEFINE_ENUM_CLASS(LoopType, none, yoyo)

/// Moves a car or a walker along waypoint paths, facing forward and turning a car's wheels.
class PathMover final : public Component {
public:
    /// For a new or reused object: it waits for nobody and is not in the workshop.
    void Init();

    /// Along the joined paths from where the object stands, in place of any movement under way.
    void CreateRoadPath(const std::vector<Ref<Node>>& pathGo, Action callAction = {}, bool isReverse = false,
                        bool isBack = false);
    void ChangeSpeed(float value);
    /// Until `Resume`, or for `seconds` when that is above 0.
    void Pause(Seconds seconds = 0);
    void Resume();
    /// Without the arrival action.
    void Stop();
    void GoToWaypoint(int index);
    bool IsMoving() const { return tween.IsPlaying(); }

    float speed = 5;  ///< World units a second, or the whole trip's seconds: see `timeValue`.
    TimeValue timeValue = TimeValue::speed;
    PathShape pathType = PathShape::CatmullRom;
    Ease easeType = Ease::Linear;
    Curve animEaseType;  ///< Replaces `easeType` when it has keys.
    LoopType loopType = LoopType::none;
    bool local = false;
    int startPoint = 0;       ///< The waypoint at which the next trip begins.
    bool moveToPath = false;  ///< Travels to that waypoint instead of jumping there.
    bool closeLoop = false;
    float lookAhead = 0;   ///< A fraction of the whole trip.
    float sizeToAdd = 0;   ///< Height above the points.
    Vec3 lockPosition{0};  ///< 1 for each axis that is left alone.
    Vec3 lockRotation{0};

    // Queueing, kept by `HeadCollision`
    std::vector<Ref<PathMover>> hitMs;  ///< The cars that wait behind this one.
    bool isIn = false;                  ///< In the workshop, where a blocked car soon forces its way.

private:
    void OnCreate() override;
    void OnBegin() override { FindWheels(); }
    void OnDispose() override { tween.Kill(); }
    void FindWheels();
    void TurnWheels(float wheelSpeed);
    void Arrive(const Action& callAction);

    Tween tween;
    float originSpeed = 0;
    std::vector<Seconds> waypointTimes;
    Ref<Animator> animator;
    Ref<BoxCollider> carHeadCollider;

    BOOST_DESCRIBE_CLASS(PathMover, (),
                         (speed, timeValue, pathType, easeType, animEaseType, loopType, local, startPoint,
                          moveToPath, closeLoop, lookAhead, sizeToAdd, lockPosition, lockRotation),
                         (), ())
};

}  // namespace game
