#pragma once

#include "engine/render/Camera.h"
#include "game/framework/input/TouchController.h"

namespace game {

/// Turns touches into camera gestures: ignores those that start on the interface, and works out the
/// glide that follows a released drag.
class MainCameraController : public Component {
public:
    struct Handlers {
        Action touchBegin;
        Callback<Vec2> touchMoveCall;
        Callback<Vec3> move;  ///< The glide's velocity, each frame.
        Callback<float> scaleCall;
    };

    static bool IsPointerOverUIObject();

    void Init(Handlers cameraHandlers) { handlers = std::move(cameraHandlers); }
    /// Also ends a glide.
    void SetCanMove(bool allowed);
    bool isScale() const { return m_controller->isScele; }

    Vec3 Speed{0};  ///< Of the ground under the pointer, in world units a second.

private:
    void OnCreate() override;
    void OnTouchBegin();
    void OnTouchMove(Vec2 step);
    void OnTouchScale(float step);
    void OnTouchEnd();
    void TrackGlide();

    Handlers handlers;
    Ref<TouchController> m_controller;
    Ref<Camera> m_camera;
    Vec2 prevMousePos{0};
    bool canMove = true;
    bool isBegingUI = false;  ///< This gesture is not the camera's.
    bool isMouseUp = false;
};

}  // namespace game
