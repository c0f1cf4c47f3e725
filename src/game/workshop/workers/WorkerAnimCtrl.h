#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "game/Prelude.h"

namespace game {

class PathMover;
class WorkerCtrl;

enum class WORKER_STATE { IDLE, WORK, MOVE, RUN, WASH, WATERING, TESTING };

/// Plays a worker's clips at the pace of its steps, and walks it wherever it follows no path. While
/// the speed bonus runs, these walks take half the time.
class WorkerAnimCtrl : public Component {
public:
    // Walks
    /// In a straight line.
    void MoveTo(Vec3 target, Action call, float speed);
    void StopMove();
    /// From point to point, beginning on the first, or with `revert` on the last. With fewer than two
    /// points nothing happens, and `call` does not run.
    void BezierMove(std::vector<Vec3> roads, Action call, float speed, bool revert = false,
                    Seconds delay = 0);
    void StopBezierMove();

    // Clips
    void DoAnimation(WORKER_STATE state);
    /// A work clip by its number in `SkillAnimConfig`; 0 ends it.
    void SetAnimState(int state) { animator->SetInt("stateRepair", state); }
    void PlayAnim(std::string_view anim) { animator->Play(anim); }
    /// The tester works at the bonnet and the car's side in turn, until `TestComplelt`.
    void DoTestAnim();
    void TestComplelt();

    Ref<Node> hand;  ///< Holds the tool.
    Ref<WorkerCtrl> workerCtrl;

private:
    void OnCreate() override;
    void OnBegin() override;
    void Tick() override;
    void LateTick() override;
    void OnAnimationEvent(std::string_view name) override;

    void StepStraight();
    void StepAlongRoads();
    void TakeNextSegment();
    void TurnTowards(Quat facing, float share);
    float WalkingSpeed() const;
    void ShowSpeed(float speed);
    void OnTest1();

    Ref<Animator> animator;
    Ref<PathMover> sMove;
    float shownSpeed = 0;  ///< What the animator was last told.
    HolderPose holder;     ///< What the walks take from the node's holder, while it stays put.

    // The straight walk
    bool isMove = false;
    float moveSpeed = 0;
    Vec3 targetPos{0};
    Action moveCall;

    // The walk from point to point
    bool isBezierMove = false;
    float bezierSpeed = 0;
    std::vector<Vec3> nowRoads;  ///< In walking order.
    std::size_t nextStep = 0;
    Vec3 forward{0};
    Quat facingForward = kNoRotation;  ///< The way along the segment, reckoned once for all its frames.
    float segmentLeft = 0;
    Action bezierCall;
    TaskHandle delayedStart;

    // Testing
    bool isDowork = false;
    bool isAtSide = false;

    BOOST_DESCRIBE_CLASS(WorkerAnimCtrl, (), (hand), (), ())
};

}  // namespace game
