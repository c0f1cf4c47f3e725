/*
 * Filters touches for the camera and turns a released drag into a glide. Begin, drag and pinch
 * events go on to the handlers unless movement is forbidden or the interface has the touch.
 * Meanwhile the tick measures the pointer's speed over the ground, and after release lets it decay
 * and sends it to the move handler.
 */
#include "game/framework/camera/MainCameraController.h"

#include "engine/ui/UiSystem.h"

namespace game {
namespace {

constexpr float kDecelerationRate = 0.01f;  // What is left of a glide after a second.
constexpr float kSlowestGlide = 1;
/// A drag is measured this far in front of the camera, which is about where the ground lies.
constexpr float kGlideDepth = 100;

}  // namespace

bool MainCameraController::IsPointerOverUIObject() {
    return UiSystem::Current().IsPointerOverInterface();
}

void MainCameraController::OnCreate() {
    m_camera = Camera::Main();
    m_controller = GetNode().Add<TouchController>();
    m_controller->Init({.begin = {this, &MainCameraController::OnTouchBegin},
                        .move = {this, &MainCameraController::OnTouchMove},
                        .scale = {this, &MainCameraController::OnTouchScale},
                        .tick = {this, &MainCameraController::TrackGlide},
                        .end = {this, &MainCameraController::OnTouchEnd}});
}

void MainCameraController::SetCanMove(bool allowed) {
    canMove = allowed;
    Speed = Vec3(0);
}

void MainCameraController::OnTouchBegin() {
    // Decided once per gesture, so a drag that begins on the interface stays ignored after it
    // slides off.
    isBegingUI = !canMove || IsPointerOverUIObject();
    if (!isBegingUI) handlers.touchBegin();
}

void MainCameraController::OnTouchMove(Vec2 step) {
    if (canMove && !isBegingUI) handlers.touchMoveCall(step);
}

void MainCameraController::OnTouchScale(float step) {
    if (canMove && !IsPointerOverUIObject()) handlers.scaleCall(step);
}

void MainCameraController::OnTouchEnd() {
    if (std::exchange(isBegingUI, false)) Speed = Vec3(0);
}

void MainCameraController::TrackGlide() {
    if (!m_camera || !canMove) return;
    const Input& input = Input::Current();
    const Seconds delta = Time::Delta();
    if (input.MousePressed()) {
        prevMousePos = input.MousePosition();
        isMouseUp = false;
    }
    if (input.MouseReleased()) isMouseUp = true;

    if (input.MouseHeld() && !isBegingUI) {
        // Both points are taken with the camera as it stands now, so its own motion since the last
        // frame adds nothing.
        const Vec3 offSet = m_camera->ScreenToWorld(input.MousePosition(), kGlideDepth) -
                            m_camera->ScreenToWorld(prevMousePos, kGlideDepth);
        prevMousePos = input.MousePosition();
        if (delta != 0) Speed = offSet / delta;
    }

    if (!isMouseUp || Speed == Vec3(0)) return;
    // The power of `delta` makes the decay independent of the frame rate: after half a second a
    // tenth is left, so 50 becomes 5.
    Speed *= std::pow(kDecelerationRate, delta);
    // The handler still receives this zero once; from the next tick the check above returns early.
    if (glm::length(Speed) < kSlowestGlide) Speed = Vec3(0);
    handlers.move(Speed);
}

}  // namespace game
