/*
 * Fills the upgrade market in one of two ways: with a recycling list, which `OnCreate` uses and
 * other scroll views can share through `ShowUpgrades`, or with separate rows, which `CreateItems`
 * has a task make. Creation hides the home screen's normal UI and `Close` shows it again.
 */
#include "game/home/upgrades/DiamondShop_UICtrl.h"

#include "engine/ui/RecyclingList.h"
#include "engine/ui/layout/GridLayout.h"
#include "game/framework/windows/Window.h"
#include "game/home/screen/HomeUI_UICtrl.h"
#include "game/home/upgrades/DiamondShopItem.h"

namespace game {

namespace {

void NormalCallBack(Node& cell, int position) {
    // The list counts its cells from 1, the upgrades from 0. A recycled cell keeps its card and is
    // only pointed at another upgrade.
    cell.GetOrAdd<DiamondShopItem>().Init(position - 1);
}

}  // namespace

DiamondShop_UICtrl& DiamondShop_UICtrl::Open() {
    return UIMgr::Instance().Open<DiamondShop_UICtrl>("DiamondShopUI");
}

void DiamondShop_UICtrl::ShowUpgrades(Node& scrollView) {
    RecyclingList& list = scrollView.GetOrAdd<RecyclingList>();
    list.Init({kNoOwner, NormalCallBack});
    list.ShowList(DiamondUpgrade::Count());
}

void DiamondShop_UICtrl::OnCreate() {
    UICtrl::OnCreate();
    AddButtonListener("Content/bg/CloseButton", &DiamondShop_UICtrl::Close);
    ShowUpgrades(View("Content/Scroll View"));
    UIMgr::Instance().homeUI->HideNomalUI();
}

void DiamondShop_UICtrl::CreateItems() {
    // The list is emptied first, so that its cells do not stand among the rows the task makes.
    View<RecyclingList>("Content/Scroll View").ShowList(0);
    View<GridLayout>("Content/Scroll View/Viewport/Content").SetEnabled(true);
    StartTask(IECreateItem());
}

Task DiamondShop_UICtrl::IECreateItem() {
    constexpr int kFirstScreen = 6;
    constexpr int kLeftOut = 22;
    constexpr Seconds kOpening = 0.5f;
    const Ref<Node> rows = View("Content/Scroll View/Viewport/Content");
    // Rows 0 to 5 are made without a wait, row 6 after half a second and later ones a frame apart.
    // Index 22 is skipped before the waits, so it costs no frame.
    for (int index = 0; index < DiamondUpgrade::Count(); ++index) {
        if (index == kLeftOut) continue;
        if (index == kFirstScreen) co_await Wait(kOpening);
        if (index > kFirstScreen) co_await NextFrame();
        ResMgr::Instantiate("GUINew/UIItem/DiamondShopItem.prefab", rows).Add<DiamondShopItem>().Init(index);
    }
}

void DiamondShop_UICtrl::Close() {
    if (IsClosing()) return;
    // The task would otherwise go on adding rows to a window that is closing.
    StopAllTasks();
    UICtrl::Close();
    SoundMgr::PlaySound(Sound::Button);
    UIMgr::Instance().homeUI->ShowNomalUI();
}

}  // namespace game
