/*
 * Draws the eye to the unlock button with one pulse when the window begins, and carries out and
 * reports the move to the next map.
 */
#include "game/workshop/construction/UnlockSceneUI_UICtrl.h"

#include "engine/tween/Tween.h"
#include "game/data/GameDataMgr.h"
#include "game/framework/launch/GameApp.h"
#include "game/services/analytics/AnalyticsEvent.h"

namespace game {

namespace {

constexpr Seconds kPulseDelay = 0.8f;
// Scale and seconds of each step: after the delay the four take 0.7 s together, and the last
// returns the button to 1.
constexpr std::pair<float, Seconds> kPulse[] = {{1.5f, 0.3f}, {0.8f, 0.2f}, {1.1f, 0.1f}, {1.0f, 0.1f}};

}  // namespace

void UnlockSceneUI_UICtrl::OnCreate() {
    UICtrl::OnCreate();
    Bind(unlockRect, "Content/Unlock");
    Bind(btnTrans, "Content/Unlock/UnlockButton");
}

void UnlockSceneUI_UICtrl::OnBegin() {
    Timeline pulse(this);
    pulse.AppendInterval(kPulseDelay);
    for (const auto& [scale, length] : kPulse)
        pulse.Append(TweenScale(*btnTrans, Vec3(scale, scale, 1), length));
}

void UnlockSceneUI_UICtrl::ChangeScene() {
    GameApp::Instance().ChangeScene();
    // The stage is read after the change, so the report carries the one that `ChangeScene` left
    // behind.
    AnalyticsEvent::event_UnlockScenes(GameDataMgr::Instance().playerData->gameStage);
}

}  // namespace game
