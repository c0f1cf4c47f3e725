/*
 * Presents a newly bought catalogue car in a popup that covers the home screen. Open creates the
 * window and fills it through Init. OnCreate hides the normal home UI and M_Close shows it again,
 * so the two must stay paired.
 */
#include "game/missions/handbook/AutoGuideUnlock_UICtrl.h"

#include "engine/ui/Image.h"
#include "game/data/GameDataMgr.h"
#include "game/data/tables/CarTables.h"
#include "game/framework/windows/HomeScreen.h"
#include "game/framework/windows/Window.h"
#include "game/missions/MissionMgr.h"

namespace game {

AutoGuideUnlock_UICtrl& AutoGuideUnlock_UICtrl::Open(int carIndex) {
    auto& popup = UIMgr::Instance().ShowUIViewNew<AutoGuideUnlock_UICtrl>("AutoGuideUnlockUI");
    popup.Init(carIndex);
    return popup;
}

void AutoGuideUnlock_UICtrl::OnCreate() {
    UICtrl::OnCreate();
    AddButtonListener("Content/Info/Button", &AutoGuideUnlock_UICtrl::M_Close);
    HomeScreen::HideNomalUI();
}

void AutoGuideUnlock_UICtrl::Init(int carIndex) {
    const AutoGuideConfig& car = *GameDataMgr::Instance().autoGuideConfigs.at(carIndex);
    SetText("Content/Title/Name", LanMgr::GetStr(car.Name));
    SetText("Content/Info/Name", LanMgr::GetStr(car.Name));
    View<Image>("Content/Icon/Image").overrideSprite =
        GamePool::GetSprite("SpriteNew/IconCar/" + car.PicName + ".png");
    SetText("Content/Info/Desc", LanMgr::GetStr(car.Des));
    SetText("Content/Info/RestProfitText", fmt::format("{} +{}%", LanMgr::GetStr("展厅收益"), car.AddProfit));
    SetText("Content/Info/UsedcarProfitText", fmt::format("{} +2%", LanMgr::GetStr("二手车收益")));
    // Counted in Init itself, so filling the same popup twice would count the unlock twice.
    MissionMgr::Instance().AddMissions({"7", "16"});
}

void AutoGuideUnlock_UICtrl::M_Close() {
    // Ignores further taps while the window closes, which would replay the sound and show the home
    // UI again.
    if (IsClosing()) return;
    Close();
    SoundMgr::PlaySound(Sound::Button);
    HomeScreen::ShowNomalUI();
}

}  // namespace game
