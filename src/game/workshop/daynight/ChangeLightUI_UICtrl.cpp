/*
 * Follows the night on the clock and cuts it short when the video calls back. The window does not
 * change the clock itself: `ADCallBack` sends an event, `LightCtrl` starts the new day in answer,
 * and the dawn event closes the window here, just as it does when the night ends by itself.
 */
#include "game/workshop/daynight/ChangeLightUI_UICtrl.h"

#include "game/data/GameDataMgr.h"
#include "game/framework/windows/Window.h"
#include "game/services/ads/ADMgr.h"
#include "game/services/ads/AdPlacements.h"
#include "game/workshop/daynight/LightCtrl.h"

namespace game {

namespace {

constexpr Vec2 kFullBar{590, 18};
constexpr float kNightLength = NightTimeData::kDayLength - NightTimeData::kNightfall;

}  // namespace

void ChangeLightUI_UICtrl::OnCreate() {
    UICtrl::OnCreate();
    Bind(changeButton, "Content/ChangeButton");
    Bind(timeText, "Content/BasePorgress/TimeText");
    Bind(progress, "Content/BasePorgress/TimeoPrgress");

    AddButtonListener("Content/CloseButton", &UICtrl::Close);
    AddButtonListener(*changeButton, [this] {
        ADMgr::Instance().ShowAD(AdPlacement::kDefault, {this, &ChangeLightUI_UICtrl::ADCallBack});
    });
    Listen(EventName::UPDATA_ENTERNIAGHTTIME, [this](NightTimeType phase) {
        if (phase != NightTimeType::Dawn) return;
        isChangeTime = false;
        Close();
    });
}

void ChangeLightUI_UICtrl::Init() {
    isChangeTime = true;
    ShowClock();
}

void ChangeLightUI_UICtrl::ShowClock() {
    const GameDataMgr& data = GameDataMgr::Instance();
    if (!isChangeTime || data.Level() < LightCtrl::kFirstLevel) return;
    // Before nightfall the difference is negative, and both the time and the bar are then held at
    // 0. Halfway through the night the bar is 295 wide.
    const float sinceNightfall = data.nightTimeData->curTime - NightTimeData::kNightfall;
    timeText->text = NightTimeData::GetNightTime(std::max(sinceNightfall, 0.0f));
    progress->SetSizeDelta({kFullBar.x * std::clamp(sinceNightfall / kNightLength, 0.0f, 1.0f), kFullBar.y});
}

void ChangeLightUI_UICtrl::ADCallBack() {
    // Cleared before the event, since `LightCtrl` sets the clock back to 0 in answer and the bar
    // would drop to empty.
    isChangeTime = false;
    EventMgr::Instance().DispatchEvent(EventName::UPDATA_CHANGENIGHTTIMESTAT, NightTimeType::Night);
    Close();
}

}  // namespace game
