#pragma once

#include "game/framework/windows/UICtrl.h"

namespace game {

/// The settings: switches for the music and the sound effects, each saved at once, and the privacy page.
class Setting_UICtrl : public UICtrl {
public:
    /// The open window, or else a new one.
    static Setting_UICtrl& Open();

    void MusicAction();
    void AudioAction();
    void PrivityAction();

private:
    void OnCreate() override;
    void ShowSwitches();

    Ref<Button> musicBtn;
    Ref<Button> audioBtn;
};

}  // namespace game
