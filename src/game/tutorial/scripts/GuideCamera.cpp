/*
 * Turns the camera controller's callback moves into tasks that a tutorial can await. Each passes a
 * Cue as the completion action and then polls it once a frame until the controller has run it.
 */
#include "game/tutorial/scripts/GuideCamera.h"

#include "game/framework/camera/CameraCtrl.h"
#include "game/framework/scene/GameMgr.h"
#include "game/tutorial/scripts/Cue.h"

namespace game::GuideCamera {

Task MoveTo(Vec3 point) {
    constexpr Seconds kMoveTime = 0.5f;
    const Cue arrived;
    GameMgr::Instance().cameraCtrl->MoveTo(point, kMoveTime, arrived, Ease::OutSine);
    co_await arrived.Wait();
}

Task GlideTo(Vec3 point, Seconds smoothTime) {
    const Cue arrived;
    GameMgr::Instance().cameraCtrl->MoveToBySmoothDamp(point, arrived, smoothTime);
    co_await arrived.Wait();
}

}  // namespace game::GuideCamera
