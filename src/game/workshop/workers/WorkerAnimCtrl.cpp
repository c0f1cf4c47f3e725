/*
 * Moves a worker frame by frame and fits its clips to its pace. Tick advances two kinds of walk:
 * the straight one that MoveTo sets up, and the one along points, where TakeNextSegment loads a
 * segment and StepAlongRoads uses it up. LateTick then sets the animator's speed from the walk
 * under way, or holds a fixed one during a test. A test is a loop: an event in its clip starts a
 * walk to the other side, and that walk's end plays the clip again, until TestComplelt.
 */
#include "game/workshop/workers/WorkerAnimCtrl.h"

#include <fmt/format.h>

#include "game/data/GameDataMgr.h"
#include "game/framework/motion/BezierUtil.h"
#include "game/framework/scene/GameMgr.h"
#include "game/services/ads/AdData.h"
#include "game/workshop/workers/WaterGun.h"
#include "game/workshop/workers/WorkerCtrl.h"

namespace game {

namespace {

constexpr Seconds kFadeTime = 0.1f;
constexpr float kArrivalDistance = 0.01f;
// How fast a walker turns, for each unit of its speed
constexpr float kStraightTurnRate = 4;
constexpr float kCurveTurnRate = 2;
/// The speed at which the walking clip's feet do not slide.
constexpr float kClipPace = 1.2f;
constexpr float kFastestWalk = 2;

// The tester's way round the car
constexpr float kInspectionSpeed = 1;
constexpr Seconds kInspectionPause = 0.1f;
constexpr Seconds kInspectionTurn = 0.2f;
constexpr float kFacingSide = -90;
constexpr float kFacingBonnet = -180;

constexpr std::string_view kTestClip = "Worker01_Operate01";

// WASH and TESTING fall to the default; DoAnimation takes the empty name as a sign to leave the
// present clip alone.
std::string_view ClipOf(WORKER_STATE state) {
    switch (state) {
        case WORKER_STATE::IDLE: return "Worker01_Idle";
        case WORKER_STATE::WORK: return "Worker01_Work";
        case WORKER_STATE::MOVE: return "Worker01_Walk";
        case WORKER_STATE::RUN: return "Worker01_Run";
        case WORKER_STATE::WATERING: return "Worker01_Watering";
        default: return {};
    }
}

// Read anew each frame by both walks, so a change of the bonus takes effect in mid-walk.
float SpeedFactor() {
    return GameDataMgr::Instance().adData->SpeedFactor();
}

}  // namespace

void WorkerAnimCtrl::OnCreate() {
    animator = GetNode().Get<Animator>();
}

void WorkerAnimCtrl::OnBegin() {
    sMove = GetNode().Get<PathMover>();
}

// Walks

void WorkerAnimCtrl::MoveTo(Vec3 target, Action call, float speed) {
    // A straight walk still under way is replaced, and its call never runs. A walk along points is
    // not stopped here, and Tick would then step both.
    targetPos = target;
    moveCall = std::move(call);
    moveSpeed = speed;
    isMove = true;
}

void WorkerAnimCtrl::StopMove() {
    isMove = false;
}

void WorkerAnimCtrl::BezierMove(std::vector<Vec3> roads, Action call, float speed, bool revert,
                                Seconds delay) {
    // Comes before the size check, so even a list that is too short ends the walk under way.
    StopBezierMove();
    if (roads.size() < 2) return;
    // Must precede the placing below, which puts the walker on whichever point is now first.
    if (revert) std::ranges::reverse(roads);
    nowRoads = std::move(roads);
    bezierCall = std::move(call);
    bezierSpeed = speed;
    GetNode().SetPosition(nowRoads.front());
    nextStep = 1;
    if (delay > 0) {
        // Until the delay is over isBezierMove stays false, so Tick leaves the walker standing.
        // The handle lets StopBezierMove cancel the start.
        delayedStart = DelayCall(delay, [this] { TakeNextSegment(); });
    } else {
        TakeNextSegment();
    }
}

void WorkerAnimCtrl::StopBezierMove() {
    isBezierMove = false;
    delayedStart.Stop();
}

void WorkerAnimCtrl::Tick() {
    if (isMove) StepStraight();
    if (isBezierMove) StepAlongRoads();
}

void WorkerAnimCtrl::StepStraight() {
    Node& walker = GetNode();
    const Vec3 way = targetPos - walker.Position();
    const float distance = glm::length(way);
    float left = distance;
    // Closer than this the walker is not moved, which also keeps a zero distance out of the
    // division.
    if (distance > kArrivalDistance) {
        // With 3 to go, speed 2, factor 1 and a frame of 0.1, 2.8 is left and the walker stands at
        // 2.8/3 of the way back from the target. A step too long gives 0, which lands exactly on
        // it.
        left = std::max(0.0f, distance - moveSpeed * SpeedFactor() * Time::Delta());
        walker.SetWorldPosition(targetPos - way * (left / distance), holder);
        TurnTowards(LookRotation(way), Time::Delta() * moveSpeed * kStraightTurnRate);
    }
    if (left > kArrivalDistance) return;
    // Cleared before the call, because the call may start the next walk and set it again.
    isMove = false;
    moveCall();
}

void WorkerAnimCtrl::StepAlongRoads() {
    const float speed = bezierSpeed * SpeedFactor();
    // A step ends at the segment's end at the latest: with 0.04 left, a step of 0.1 becomes 0.04,
    // and the rest of it is not carried into the next segment.
    const float step = std::min(speed * Time::Delta(), segmentLeft);
    segmentLeft -= step;
    GetNode().SetWorldPosition(GetNode().Position() + forward * step, holder);
    TurnTowards(facingForward, Time::Delta() * speed * kCurveTurnRate);
    if (segmentLeft > 0) return;
    ++nextStep;
    TakeNextSegment();
}

void WorkerAnimCtrl::TakeNextSegment() {
    for (; nextStep < nowRoads.size(); ++nextStep) {
        // Measured from where the walker really stands, so small errors do not add up over the
        // points.
        const Vec3 way = nowRoads[nextStep] - GetNode().Position();
        segmentLeft = glm::length(way);
        // A point that repeats the present position has no direction, and dividing by its length
        // would fail.
        if (segmentLeft <= 0) continue;
        forward = way / segmentLeft;
        facingForward = LookRotation(forward);
        isBezierMove = true;
        return;
    }
    // As in StepStraight, cleared first so that the call can begin another walk.
    isBezierMove = false;
    bezierCall();
}

// Turns by a share of the angle that remains, so the turn slows as it closes in. Speed 2 at rate 4
// in a frame of 1/60 gives about 0.13; the cap at 1 keeps a long frame from turning too far.
void WorkerAnimCtrl::TurnTowards(Quat facing, float share) {
    Node& walker = GetNode();
    walker.SetWorldRotation(glm::slerp(walker.WorldRotation(holder), facing, std::min(share, 1.0f)), holder);
}

// Clips

void WorkerAnimCtrl::DoAnimation(WORKER_STATE state) {
    animator->speed = SpeedFactor();
    if (state == WORKER_STATE::TESTING) return DoTestAnim();
    if (const std::string_view clip = ClipOf(state); !clip.empty()) animator->CrossFade(clip, kFadeTime);
}

void WorkerAnimCtrl::DoTestAnim() {
    isDowork = true;
    // LateTick does not report speeds during a test, so the last walking speed would otherwise
    // stay in the animator.
    ShowSpeed(0);
    animator->CrossFade(kTestClip, kFadeTime);
}

void WorkerAnimCtrl::TestComplelt() {
    // Stopped first, or the end of a walk between the sides would bring the test clip back.
    StopBezierMove();
    DoAnimation(WORKER_STATE::IDLE);
    isDowork = false;
    isAtSide = false;
}

void WorkerAnimCtrl::LateTick() {
    if (!workerCtrl) return;
    if (isDowork) {
        animator->speed = GameMgr::Instance().IsAdTeam() ? 2.0f : 1.0f;
        return;
    }
    const float speed = WalkingSpeed();
    // A pace of 1.5 plays the clip at 1.25. Standing still, or faster than kFastestWalk, it plays
    // at its normal rate.
    animator->speed = speed > 0 && speed <= kFastestWalk ? speed / kClipPace : 1;
    ShowSpeed(speed);
}

float WorkerAnimCtrl::WalkingSpeed() const {
    if (isMove) return moveSpeed;
    if (isBezierMove) return bezierSpeed;
    return sMove && sMove->IsMoving() ? sMove->speed : 0;
}

void WorkerAnimCtrl::ShowSpeed(float speed) {
    // The animator hears only of changes.
    if (std::exchange(shownSpeed, speed) != speed) animator->SetFloat("speed", speed);
}

void WorkerAnimCtrl::OnAnimationEvent(std::string_view name) {
    if (!workerCtrl) return;
    if (name == "OnTest1") return OnTest1();
    const Ref<WaterGun> hose = workerCtrl->prop ? workerCtrl->prop->GetInChildren<WaterGun>() : nullptr;
    if (hose && name == "StartWater") hose->StartWater();
    if (hose && name == "EndWater") hose->EndWater();
}

/// Each pass of the test clip sends the tester from the bonnet to the car's side, or back.
void WorkerAnimCtrl::OnTest1() {
    // An event that arrives after TestComplelt must not start another walk.
    if (!isDowork) return;
    animator->CrossFade("Worker01_Testing", kFadeTime);
    const GameMgr& game = GameMgr::Instance();
    const int stop = workerCtrl->placeIndex + 1;
    const Ref<Node> curve = game.FindWorkerPath(fmt::format("bezier_stop_{}", stop));
    if (!curve) return;

    const auto point = [&](int i) { return curve->Child(i).Position(); };
    std::vector<Vec3> roads = BezierUtil::Bezier3Path(point(0), point(1), point(2), point(3));
    // The list is built from bonnet to side and BezierMove reverses it for the way back. The point
    // put in front is then the last one reached, so on the way back it has to be the stop by the
    // bonnet and not the tester's own position.
    const Node& start =
        isAtSide ? *game.FindWorkerPath(fmt::format("worker_stop_{}", stop))->Children().back() : GetNode();
    roads.insert(roads.begin(), start.Position());

    const Action resumeWork{this, [this] {
                                // Flipped on arrival, so the yaw below belongs to the side just
                                // reached. The walk itself was given the old value.
                                isAtSide = !isAtSide;
                                const float yaw = isAtSide ? kFacingSide : kFacingBonnet;
                                TweenRotation(GetNode(), {0, yaw, 0}, kInspectionTurn);
                                animator->CrossFade(kTestClip, kFadeTime);
                            }};
    BezierMove(std::move(roads), resumeWork, kInspectionSpeed, isAtSide, kInspectionPause);
}

}  // namespace game
