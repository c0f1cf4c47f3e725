/*
 * Moves the scene camera by touch, by scripted moves and by following a node, and holds player
 * movement inside edges that shift with the height. `MoveTo` and `MoveToBySmoothDamp` hang the
 * camera on a pivot, `moveGo`, and drive that, with touch off and a mask shown until `EndMove`.
 * `cameraY` is the resting height from which zoom, edges, drag speed and label size are derived,
 * so it is set before them. `lastPos` is filled only while a pinch holds the camera past a height
 * limit.
 */
#include "game/framework/camera/CameraCtrl.h"

#include <algorithm>

#include "engine/physics/Raycast.h"
#include "game/data/GameConfig.h"
#include "game/data/GameDataMgr.h"
#include "game/framework/tween/TweenCtrl.h"
#include "game/framework/windows/UIMgr.h"

namespace game {
namespace {

constexpr int kGroundLayer = 9;
constexpr float kRayLength = 500;
constexpr float kArrived = 0.05f;
constexpr Seconds kFollowTime = 0.1f;
constexpr float kScaleMultiple = 1.5f;
constexpr float kForwardDragFactor = 1.5f;  // The camera looks down, so part of a forward step is lost.
constexpr float kOverZoomResistance = 0.3f;
constexpr float kMostOverZoom = 0.08f;  // Of the range of heights. A wheel, unlike fingers, has no end.
constexpr float kSpringRate = 10;

const CameraBound& Bounds() {
    return GameConfig::Instance().cameraBoundThree;
}

bool InWorkshop() {
    return GameDataMgr::Instance().gameState == GameState::MAIN;
}

}  // namespace

void CameraCtrl::OnCreate() {
    mainCamera = Camera::Main();
    startFOV = mainCamera->fieldOfView;
    cameraY = Eye().Position().y;
    ScaleLabels();

    m_cameraCtrl = GetNode().Add<MainCameraController>();
    m_cameraCtrl->Init({.touchBegin = {this, &CameraCtrl::OnTouchBegin},
                        .touchMoveCall = {this, &CameraCtrl::OnDrag},
                        .move = {this, &CameraCtrl::OnGlide},
                        .scaleCall = {this, &CameraCtrl::OnPinch}});
}

void CameraCtrl::Tick() {
    // Following comes before a smoothed move, and both share `cameraVelocity`, so only one of them
    // runs in a frame.
    if (followTarget) {
        const Vec3 wanted = followTarget->Position() + dst;
        Eye().SetPosition(SmoothDamp(Eye().Position(), wanted, cameraVelocity, kFollowTime, Time::Delta()));
    } else if (targetPos) {
        moveGo->SetPosition(
            SmoothDamp(moveGo->Position(), *targetPos, cameraVelocity, moveTime, Time::Delta()));
        if (glm::distance(moveGo->Position(), *targetPos) <= kArrived) {
            EndMove();
            // The callback run by `EndMove` may have started another move; clamping then would
            // disturb the camera that it has just taken over.
            if (!targetPos && !move.IsAlive()) Clamp();
        }
    }
    if (lastPos && !m_cameraCtrl->isScale()) SpringBack();
}

void CameraCtrl::MoveTo(Vec3 pos, Seconds length, Action call, Ease ease) {
    BeginMove(std::move(call));
    move = TweenPosition(*moveGo, pos, length).SetEase(ease).OnComplete({this, &CameraCtrl::EndMove});
}

void CameraCtrl::MoveToBySmoothDamp(Vec3 pos, Action call, Seconds smoothTime) {
    BeginMove(std::move(call));
    targetPos = pos;
    moveTime = smoothTime;
}

void CameraCtrl::MovePos(Vec3 pos, Seconds length, Action call) {
    StopFollow();
    TweenCtrl::TweenMove(Eye(), pos, length, std::move(call));
}

void CameraCtrl::FollowTo(Node& target) {
    TakeOver();
    followTarget = target;
    // Measured after `TakeOver`, which may first put an overzoomed camera back at its resting
    // place.
    dst = Eye().Position() - target.Position();
}

void CameraCtrl::StopFollow() {
    followTarget = nullptr;
    SetCanTouch(true);
}

void CameraCtrl::LookFrom(Vec3 position) {
    if (targetPos || move.IsAlive()) return;
    TakeOver();
    SetCanTouch(true);
    m_cameraCtrl->Speed = Vec3(0);
    // The height is set first because `WithinBounds` takes both its y and its zoom from it.
    cameraY = std::clamp(position.y, Bounds().minScale, Bounds().maxScale);
    Eye().SetPosition(WithinBounds(position));
    m_moveMultiple = 0.5f + 0.25f * Zoom();
    ScaleLabels();
}

float CameraCtrl::LowestHeight() const {
    return Bounds().minScale;
}

float CameraCtrl::HighestHeight() const {
    return Bounds().maxScale;
}

void CameraCtrl::ChangeFOVTo(float degrees, Seconds length) {
    TweenCtrl::Instance().TweenCameraFOV(*mainCamera, degrees, length);
}

void CameraCtrl::BeginMove(Action call) {
    // A move that this one cuts short still owes its caller the call: a tutorial may be waiting for it.
    if (const Action owed = std::exchange(callBack, std::move(call))) {
        // `own` is the new call, already swapped into `callBack`. If move B interrupts move A, the
        // end of B runs A's call and then B's.
        callBack = {this, [owed, own = callBack] {
                        owed();
                        own();
                    }};
    }
    move.Kill();
    targetPos.reset();

    UIMgr::Instance().ShowMask();
    TakeOver();
    if (!moveGo) moveGo = Node::Create("CameraMoveGo");
    // The pivot goes to the ground point at the centre of the screen, so moving it to a position
    // brings that position to the centre. With (4, 0, 6) in view, a move to (10, 0, 6) carries the
    // camera 6 along x. Without a ground hit the pivot stays where it was.
    if (const auto ground = GroundInView()) moveGo->SetPosition({ground->x, 0, ground->z});
    Eye().SetParent(moveGo, Keep::WorldPose);
}

void CameraCtrl::TakeOver() {
    followTarget = nullptr;
    SetCanTouch(false);
    // The camera must leave the pivot before `BeginMove` repositions it, or it would be dragged
    // along.
    Eye().SetParent({}, Keep::WorldPose);
    if (lastPos) Eye().SetPosition(*std::exchange(lastPos, std::nullopt));
}

void CameraCtrl::EndMove() {
    targetPos.reset();
    Eye().SetParent({}, Keep::WorldPose);
    SetCanTouch(true);
    UIMgr::Instance().HideMask();
    // `callBack` is emptied before it runs, and last of all, so a call that starts a new move
    // finds the old one finished and is not owed again.
    std::exchange(callBack, {})();
}

std::optional<Vec3> CameraCtrl::GroundInView() const {
    const auto hit = Raycast(mainCamera->ScreenRay(kScreenSize / 2.0f), kRayLength, LayerMask(kGroundLayer));
    return hit ? std::optional(hit->point) : std::nullopt;
}

void CameraCtrl::OnTouchBegin() {
    if (InWorkshop()) m_cameraCtrl->Speed = Vec3(0);
}

void CameraCtrl::OnDrag(Vec2 step) {
    if (!InWorkshop()) return;
    const GameConfig& config = GameConfig::Instance();
    const Vec3 pull(step.x, 0, kForwardDragFactor * config.cameraForwardGain * step.y);
    // The minus moves the camera against the finger, so the ground appears to follow it.
    Eye().Translate(pull * (-m_moveMultiple * config.cameraDragGain));
    Clamp();
}

void CameraCtrl::OnGlide(Vec3 velocity) {
    if (!InWorkshop()) return;
    Eye().SetPosition(Eye().Position() - velocity * Time::Delta());
    Clamp();
}

void CameraCtrl::OnPinch(float step) {
    if (!InWorkshop()) return;
    float distance = kScaleMultiple * step * GameConfig::Instance().cameraZoomGain;

    if (lastPos) distance *= kOverZoomResistance;

    const CameraBound& bounds = Bounds();
    // With limits of 10 and 30 the slack is 1.6, so a pinch can reach from 8.4 to 31.6.
    const float slack = kMostOverZoom * (bounds.maxScale - bounds.minScale);
    const Vec3 from = Eye().Position();
    const Vec3 forward = Eye().Forward();
    // The shift along the view line that changes the height by `rise`. With `forward.y` at -0.5, a
    // rise of 2 backs the camera off by 4. A level view would divide by zero.
    const auto climb = [&](float rise) { return forward * (rise / forward.y); };
    const float height =
        std::clamp(from.y + forward.y * distance, bounds.minScale - slack, bounds.maxScale + slack);

    cameraY = std::clamp(height, bounds.minScale, bounds.maxScale);
    // The part within the limits is clamped at the edges, and the excess is added after. At a
    // height of 31 with a limit of 30, `rest` lies at 30 and the camera 1 above it.
    const Vec3 rest = WithinBounds(from + climb(cameraY - from.y));
    Eye().SetPosition(rest + climb(height - cameraY));
    lastPos = height != cameraY ? std::optional(rest) : std::nullopt;
    m_moveMultiple = 0.5f + 0.25f * Zoom();
    ScaleLabels();
}

void CameraCtrl::SpringBack() {
    // A frame of 0.02 s covers a fifth of the way left. The cap at 1 keeps a long frame from
    // overshooting.
    Eye().SetPosition(glm::mix(Eye().Position(), *lastPos, std::min(Time::Delta() * kSpringRate, 1.0f)));
    const bool arrived = glm::distance(Eye().Position(), *lastPos) <= kArrived;
    if (arrived) Eye().SetPosition(*std::exchange(lastPos, std::nullopt));
    // Touch stays off until the camera has snapped to its resting place.
    SetCanTouch(arrived);
}

void CameraCtrl::Clamp() const {
    Eye().SetPosition(WithinBounds(Eye().Position()));
}

Vec3 CameraCtrl::WithinBounds(Vec3 position) const {
    // The right and bottom edges move against their "max" values; the tuning is written to suit.
    const CameraBound& bounds = Bounds();
    const float left = bounds.minLeft + Zoom() * (bounds.maxLeft - bounds.minLeft);
    // With `minRight` 20 and `maxRight` 15, the edge goes from 20 at the lowest height to 25 at
    // the highest.
    const float right = bounds.minRight + Zoom() * (bounds.minRight - bounds.maxRight);
    const float bottom = bounds.minBottom + Zoom() * (bounds.minBottom - bounds.maxBottom);
    const float top = bounds.minTop + Zoom() * (bounds.maxTop - bounds.minTop);

    const auto within = [](float value, float low, float high) {
        // Unlike `std::clamp`, this stays defined if the edges cross: for low 5 and high 3, a
        // value of 4 gives 5 and 6 gives 3.
        return value < low ? low : std::min(value, high);
    };
    return {within(position.x, left, right), cameraY, within(position.z, bottom, top)};
}

void CameraCtrl::ScaleLabels() const {
    // Labels shrink from 0.8 at the lowest height to 0.4 at the highest.
    UIMgr::Instance().SetSceneScale(0.4f + 0.4f * (1 - Zoom()));
}

float CameraCtrl::Zoom() const {
    // 0 at the lowest height and 1 at the highest; the two limits must differ.
    return (cameraY - Bounds().minScale) / (Bounds().maxScale - Bounds().minScale);
}

}  // namespace game
