/*
 * Joins the children of the given nodes into one list of waypoints, lays a spline through them and
 * has a tween carry the object along it. `CreateRoadPath` replaces the current trip; pausing,
 * resuming and changing speed act on its tween and set the wheels to match. The end of a timed
 * pause is a pending task of this component, so starting, pausing, resuming and stopping all clear
 * such tasks first.
 */
#include "game/framework/motion/PathMover.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace game {
namespace {

/// Nearer than this, an object stands on a waypoint; a shorter first leg would only twist its heading.
constexpr float kOnTheSpot = 0.05f;

}  // namespace

void PathMover::OnCreate() {
    if (const Ref<Node> head = GetNode().Find("headTrigger")) carHeadCollider = head->Get<BoxCollider>();
}

void PathMover::Init() {
    hitMs.clear();
    isIn = false;
    FindWheels();
}

void PathMover::FindWheels() {
    if (const Ref<Node> wheels = GetNode().Find("CAR/Wheel")) animator = wheels->Get<Animator>();
}

void PathMover::CreateRoadPath(const std::vector<Ref<Node>>& pathGo, Action callAction, bool isReverse,
                               bool isBack) {
    std::vector<Vec3> points;
    for (const Ref<Node>& path : pathGo) {
        for (const Ref<Node>& point : path->Children()) {
            points.push_back((local ? point->LocalPosition() : point->Position()) + kUp * sizeToAdd);
        }
    }
    // Thrown before `Stop`, so a trip under way goes on.
    if (points.empty()) throw std::invalid_argument("a path needs at least one point");

    const int last = static_cast<int>(points.size()) - 1;
    startPoint = std::clamp(startPoint, 0, last);
    if (isReverse) std::ranges::reverse(points);
    // Here `startPoint` counts in the order before reversal. Of five points reversed, point 1 sits
    // at index 3, so the three before it are dropped.
    if (moveToPath)
        points.erase(points.begin(), points.begin() + (isReverse ? last - startPoint : startPoint));

    // Counted before the object's own place may be put in front, so that `waypointTimes` begins
    // with the first real waypoint.
    const std::size_t waypointCount = points.size();
    const Vec3 here = local ? GetNode().LocalPosition() : GetNode().Position();
    if (glm::distance(here, points.front()) > kOnTheSpot) points.insert(points.begin(), here);

    Stop();
    originSpeed = speed;
    const std::shared_ptr<const Spline> line = Spline::Shared(points, pathType, closeLoop);
    // A line of 20 units at speed 5 takes 4 seconds; in the other mode `speed` is already the
    // seconds.
    const Seconds length = timeValue == TimeValue::speed ? line->Length() / speed : speed;
    waypointTimes.clear();
    for (std::size_t i = points.size() - waypointCount; i < points.size(); ++i) {
        waypointTimes.push_back(line->Length() > 0 ? length * line->DistanceOfPoint(i) / line->Length() : 0);
    }

    const PathMotion motion{isBack ? Facing::Backward : Facing::Forward, lookAhead, local, lockPosition,
                            lockRotation};
    tween = TweenAlongPath(GetNode(), line, length, motion).SetEase(easeType);
    tween.OnComplete({this, [this, callAction] { Arrive(callAction); }});
    if (!animEaseType.keys.empty()) tween.SetEase(animEaseType);
    if (loopType == LoopType::yoyo) tween.SetLoops(Tween::kForever, LoopMode::Yoyo);

    // Reset to 0, so the jump applies to this trip alone.
    if (!moveToPath && startPoint > 0) GoToWaypoint(std::exchange(startPoint, 0));
    if (animator) animator->Play("Wheel_Rotation");
    TurnWheels(speed);
}

// The head collider may still be off from `HeadCollision::ForceOn`, hence the switch.
void PathMover::Arrive(const Action& callAction) {
    // The action may start the next trip, so this one is wound up first.
    if (carHeadCollider) carHeadCollider->SetEnabled(true);
    TurnWheels(0);
    callAction();
}

void PathMover::ChangeSpeed(float value) {
    speed = value;
    // The rate is relative to the speed the tween was built with. Going from 5 to 10 units a
    // second doubles it, and so does going from 4 to 2 seconds.
    if (tween.IsAlive())
        tween.SetTimeScale(timeValue == TimeValue::speed ? value / originSpeed : originSpeed / value);
    TurnWheels(value);
}

void PathMover::Pause(Seconds seconds) {
    // Otherwise the end of an earlier timed pause could cut this one short.
    StopAllTasks();
    tween.Pause();
    TurnWheels(0);
    if (seconds > 0) DelayCall(seconds, [this] { Resume(); });
}

void PathMover::Resume() {
    StopAllTasks();
    tween.Play();
    if (tween.IsAlive()) TurnWheels(speed);
}

void PathMover::Stop() {
    StopAllTasks();
    tween.Kill();
}

void PathMover::GoToWaypoint(int index) {
    // Does nothing without a live trip. With one, `at` throws for an index out of range, negative
    // ones included.
    if (tween.IsAlive()) tween.GoTo(waypointTimes.at(static_cast<std::size_t>(index)));
}

void PathMover::TurnWheels(float wheelSpeed) {
    if (animator) animator->speed = wheelSpeed;
}

}  // namespace game
