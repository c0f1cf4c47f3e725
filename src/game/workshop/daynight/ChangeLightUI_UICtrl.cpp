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
    const float sinceNightfall = data.nightTimeData->curTime - NightTimeData::kNightfall;
    // What is left of the night: real minutes and seconds, which are also the clock's hours and minutes.
    const int left =
        static_cast<int>(std::max(NightTimeData::kDayLength - data.nightTimeData->curTime, 0.0f));
    timeText->text = fmt::format("{:02}:{:02}", left / 60, left % 60);
    progress->SetSizeDelta({kFullBar.x * std::clamp(sinceNightfall / kNightLength, 0.0f, 1.0f), kFullBar.y});
}

void ChangeLightUI_UICtrl::ADCallBack() {
    isChangeTime = false;
    EventMgr::Instance().DispatchEvent(EventName::UPDATA_CHANGENIGHTTIMESTAT, NightTimeType::Night);
    Close();
}

}  // namespace game
