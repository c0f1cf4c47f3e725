/*
 * Keeps the clock on the home screen up to date and swaps its sun and moon looks when the phase
 * event arrives. Below the first night level the widget stays hidden and listens for the unlock
 * event, which shows it and has GameMgr set up the light control. The minute is polled every tick,
 * while the phase comes only by event.
 */
#include "game/home/screen/DayNightWidget.h"

#include <utility>

#include "game/data/GameDataMgr.h"
#include "game/framework/scene/GameMgr.h"
#include "game/framework/scene/Tutorials.h"
#include "game/framework/windows/Window.h"
#include "game/home/screen/HomeButtons.h"
#include "game/workshop/daynight/ChangeLightUI_UICtrl.h"
#include "game/workshop/daynight/LightCtrl.h"

namespace game {

namespace {

bool HasNights() {
    return GameDataMgr::Instance().Level() >= LightCtrl::kFirstLevel;
}

}  // namespace

void DayNightWidget::OnCreate() {
    UICtrl::OnCreate();
    Bind(widget, "Right/Light");
    Bind(sunLightText, "Right/Light/SunTimeText");
    Bind(lightText, "Right/Light/LightTimeText");
    AddButtonListener("Right/Light/LightTimeText/changeTime", OnChangeLight);
    Listen(EventName::UPDATA_ENTERNIAGHTTIME, &DayNightWidget::ChangeLightTime);
    // CheckUnlockChangeLight removes this listener once it succeeds, so the cycle is not set up a
    // second time.
    if (!HasNights()) Listen(EventName::UPDATA_UNLOCKLIGHT, &DayNightWidget::CheckUnlockChangeLight);
    widget->SetActive(HasNights());
}

void DayNightWidget::UpdataNightTime() {
    if (!widget->IsActive()) return;
    const float minutes = std::floor(GameDataMgr::Instance().nightTimeData->curTime);
    // A time of 75.2 and one of 75.9 both floor to 75, so the second returns here without
    // formatting. The empty optional equals no number, so the first call gets through.
    if (std::exchange(shownMinutes, minutes) == minutes) return;
    sunLightText->text = lightText->text = NightTimeData::GetNightTime(minutes);
}

void DayNightWidget::CheckUnlockChangeLight() {
    // The event can arrive while the level is still too low; the listener then stays for the next
    // one.
    if (!HasNights()) return;
    widget->SetActive(true);
    GameMgr::Instance().SetLightCtrl();
    EventMgr::Instance().RemoveListener(EventName::UPDATA_UNLOCKLIGHT, this);
}

void DayNightWidget::ChangeLightTime(NightTimeType phase) const {
    const bool isNight = phase == NightTimeType::Night;
    View<Image>("Right/Light/Bg").sprite = GamePool::GetSprite(
        isNight ? "SpriteNew/DarkTime/Icon_Moon.png" : "SpriteNew/DarkTime/Icon_Sunshine.png");
    sunLightText->GetNode().SetActive(!isNight);
    lightText->GetNode().SetActive(isNight);
    View("Right/Light/LightTimeText/changeTime").SetActive(isNight);
    if (isNight) Tutorials::Offer(GUIDE_TYPE::NEW_NIGHT_GUIDE);
}

void DayNightWidget::OnChangeLight() {
    if (!HomeButtons::IsRefused()) UIMgr::Instance().Open<ChangeLightUI_UICtrl>().Init();
}

}  // namespace game
