#pragma once

#include "game/framework/windows/UICtrl.h"

namespace game {

/// "AutoGuideUnlockUI": congratulates the player on a catalogue car just bought.
class AutoGuideUnlock_UICtrl : public UICtrl {
public:
    static AutoGuideUnlock_UICtrl& Open(int carIndex);

    /// `carIndex` is a row of `AutoGuideConfig`. Counts the unlock for main missions "7" and "16".
    void Init(int carIndex);
    void M_Close();
    void OnGuideClickClose() { M_Close(); }

private:
    void OnCreate() override;
};

}  // namespace game
