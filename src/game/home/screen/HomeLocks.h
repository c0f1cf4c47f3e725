#pragma once

#include "game/framework/windows/UICtrl.h"

namespace game {

/// The locked look of four buttons. It is a look only: each button's handler has its own gate.
class HomeLocks : public UICtrl {
public:
    static constexpr std::string_view kTreasureHunt = "Down/Store_Flop";
    static constexpr std::string_view kUsedCarTasks = "Down/usedCarTastBtn";
    static constexpr std::string_view kRacing = "Down/RacingButton";
    static constexpr std::string_view kSignIn = "Left/TaskRewardBtn";

    void Set(std::string_view button, bool unlocked) const;
    /// For the buttons that open with the player's popularity or level; the hunt's stays open once reached.
    void FollowGates() const;
    /// Flies the button's picture to it, runs `call` and unlocks it.
    void FlyIn(std::string_view button, Action call);

private:
    void OnCreate() override;
    void OnUpdateUnlockMask() const;
    Task Fly(std::string button, Action call);
};

}  // namespace game
