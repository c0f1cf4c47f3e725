#pragma once

#include "engine/tween/Tween.h"
#include "game/framework/camera/MainCameraController.h"

namespace game {

/// Drives the main camera over the workshop: the player's drags and pinches within the map's bounds,
/// and the game's own moves, during which the player can do nothing.
class CameraCtrl : public Component {
public:
    // Scripted moves. The first two bring the ground point `pos` to the middle of the screen.
    void MoveTo(Vec3 pos, Seconds length, Action call = {}, Ease ease = Ease::OutQuad);
    void MoveToBySmoothDamp(Vec3 pos, Action call, Seconds smoothTime);
    /// The camera itself goes to `pos`.
    void MovePos(Vec3 pos, Seconds length, Action call = {});
    /// Keeps its present offset from `target`, until `StopFollow` or the next move.
    void FollowTo(Node& target);
    void StopFollow();

    void SetCanTouch(bool allowed) { m_cameraCtrl->SetCanMove(allowed); }
    void ChangeFOVTo(float degrees, Seconds length);
    void ResetFov() { mainCamera->fieldOfView = startFOV; }

    /// Puts the camera at `position` at once, as near as its height and pan limits allow, and ends
    /// whatever moved it.
    void LookFrom(Vec3 position);
    /// The height limits of the camera.
    float LowestHeight() const;
    float HighestHeight() const;

    /// The ground in the middle of the screen; the origin when there is none.
    Vec3 GetMoveGoPos() const { return GroundInView().value_or(Vec3(0)); }

    Ref<Camera> mainCamera;
    float startFOV = 0;

private:
    void OnCreate() override;
    void Tick() override;

    // Gestures
    void OnTouchBegin();
    void OnDrag(Vec2 step);
    void OnGlide(Vec3 velocity);
    void OnPinch(float step);
    void SpringBack();
    void Clamp() const;
    /// The nearest place at the height `cameraY` where the camera may be.
    Vec3 WithinBounds(Vec3 position) const;
    void ScaleLabels() const;
    /// 0 at the lowest height and 1 at the highest.
    float Zoom() const;

    // Scripted moves
    void BeginMove(Action call);
    /// Ends whatever else moves the camera: gestures, a glide, a spring back, following.
    void TakeOver();
    void EndMove();
    std::optional<Vec3> GroundInView() const;
    Node& Eye() const { return mainCamera->GetNode(); }

    Ref<MainCameraController> m_cameraCtrl;
    float m_moveMultiple = 0.5f;
    float cameraY = 0;            ///< The height that the bounds and the labels' scale go by.
    std::optional<Vec3> lastPos;  ///< Where it springs back to from beyond a height limit.

    Ref<Node> moveGo;  ///< On the ground; the camera hangs under it during a move.
    Tween move;
    std::optional<Vec3> targetPos;  ///< Of the smoothed move under way.
    Seconds moveTime = 0;
    Action callBack;
    Vec3 cameraVelocity{0};

    Ref<Node> followTarget;
    Vec3 dst{0};
};

}  // namespace game
