/*
 * Flips the music and sound flags in the shared PlayerData and keeps the window's two switches in
 * step with them. Each action changes the flag, saves, then redraws from the data, so the switches
 * hold no state of their own. The privacy button leads to a configured web page or the game's own.
 */
#include "game/framework/dialogs/Setting_UICtrl.h"

#include "engine/platform/Platform.h"
#include "game/data/GameDataMgr.h"
#include "game/framework/dialogs/Privacy_UICtrl.h"
#include "game/framework/windows/Window.h"

namespace game {

namespace {

PlayerData& Player() {
    return *GameDataMgr::Instance().playerData;
}

/// Child 0 of a switch is its look when off, child 1 when on.
void ShowSwitch(const Button& button, bool on) {
    button.GetNode().Child(0).SetActive(!on);
    button.GetNode().Child(1).SetActive(on);
}

}  // namespace

Setting_UICtrl& Setting_UICtrl::Open() {
    return UIMgr::Instance().Open<Setting_UICtrl>("SettingUI");
}

void Setting_UICtrl::OnCreate() {
    UICtrl::OnCreate();
    musicBtn = AddButtonListener("Content/musicToggle/musicBtn", &Setting_UICtrl::MusicAction);
    audioBtn = AddButtonListener("Content/audioToggle/audioBtn", &Setting_UICtrl::AudioAction);
    AddButtonListener("Content/privityBtn", &Setting_UICtrl::PrivityAction);
    AddButtonListener("Content/closeBtn", &Setting_UICtrl::Close);
    // Comes after both AddButtonListener calls, because it dereferences musicBtn and audioBtn.
    ShowSwitches();
}

void Setting_UICtrl::ShowSwitches() {
    ShowSwitch(*musicBtn, Player().isMusic);
    ShowSwitch(*audioBtn, Player().isSound);
}

void Setting_UICtrl::MusicAction() {
    Player().isMusic = !Player().isMusic;
    GameDataMgr::Instance().SavePlayerData();
    ShowSwitches();
    // Reads the flag already flipped: a tap with music on leaves it false and stops the music.
    if (Player().isMusic) {
        SoundMgr::ResumeMusic();
    } else {
        SoundMgr::StopMuisc();
    }
}

void Setting_UICtrl::AudioAction() {
    Player().isSound = !Player().isSound;
    GameDataMgr::Instance().SavePlayerData();
    // No sound call follows, unlike in MusicAction: here only the flag changes.
    ShowSwitches();
}

void Setting_UICtrl::PrivityAction() {
    const Platform& platform = Platform::Current();
    const std::string url = platform.settings.Text("privacy.url");
    // Without a page of the publisher's, the game's own says what it keeps.
    if (url.empty()) {
        Privacy_UICtrl::Open();
        return;
    }
    platform.application->OpenUrl(url);
}

}  // namespace game
