#pragma once

#include "game/framework/windows/UICtrl.h"

namespace game {

/// The developer's console: sets currencies, completes missions and flips switches. A field that is
/// empty or holds no fitting number is ignored.
class InputUI_UICtrl : public UICtrl {
public:
    static InputUI_UICtrl& Open();

private:
    void OnCreate() override;
    void BindSwitches();
    const std::string& Typed(std::string_view field) const;

    // The currencies
    void OnOKButton();
    void OnAdd();

    // Each completes the ids in its field that the player has begun
    void OnTask();
    void OnMisson();

    void OnChangeLanguage(int value);
    void OnSoundChaged(bool on);
    void OnRacingSkill(bool on);
    void OnShowGameTime(bool on);
};

}  // namespace game
