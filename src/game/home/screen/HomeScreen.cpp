/*
 * Passes calls from other features on to the one home window that UIMgr holds. Show creates that
 * window and has to run first, since most of the other calls use it without a test.
 */
#include "game/framework/windows/HomeScreen.h"

#include "game/framework/windows/UIMgr.h"
#include "game/home/screen/HomeButtons.h"
#include "game/home/screen/HomeUI_UICtrl.h"

namespace game {

namespace {

HomeUI_UICtrl& Home() {
    return *UIMgr::Instance().homeUI;
}

}  // namespace

void HomeScreen::Show(bool isShow) {
    UIMgr& windows = UIMgr::Instance();
    // Once the window exists, isShow plays no part and the window is simply shown.
    if (windows.homeUI) return windows.homeUI->ShowUI();
    windows.homeUI = windows.ShowUIView<HomeUI_UICtrl>("HomeUI", windows.HomeUIContent);
    windows.homeUI->GetNode().SetActive(isShow);
    windows.homeUI->topGo->SetActive(isShow);
}

void HomeScreen::ShowNomalUI() {
    Home().ShowNomalUI();
}

void HomeScreen::HideNomalUI() {
    Home().HideNomalUI();
}

void HomeScreen::HideUI() {
    Home().HideUI();
}

void HomeScreen::OnOtherScene(bool entering) {
    Home().OnOtherScene(entering);
}

void HomeScreen::InitSelfDriving(int seconds) {
    Home().InitSelfDriving(seconds);
}

void HomeScreen::CloseLoginRewardTip(bool shown) {
    Home().CloseLoginRewardTip(shown);
}

Vec3 HomeScreen::ShowGranted(const GrantedReward& reward) {
    return Home().ShowGranted(reward);
}

void HomeScreen::OnMianSlot() {
    // Static, so it needs no home window.
    HomeButtons::OnMianSlot();
}

void HomeScreen::OnDiamondHunt() {
    // Does nothing until the home window has been created.
    if (UIMgr::Instance().homeUI) HomeButtons::OnDiamondHunt();
}

}  // namespace game
