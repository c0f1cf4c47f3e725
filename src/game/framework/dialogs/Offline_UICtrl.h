#pragma once

#include "game/framework/windows/UICtrl.h"

namespace game {

/// Shows what the workshop earned while the player was away, and pays it: once, or twice after a video.
/// However the window ends, the money is paid exactly one time.
class Offline_UICtrl : public UICtrl {
public:
    /// Minutes beyond two hours earn nothing.
    void RefreshUI(float minutesAway, std::int64_t incomePerMinute);

    void OnGet() { Collect(moneyNum); }
    void ADGet();
    /// For a window that must go without the player's answer.
    void PayAndVanish();
    bool IsPaid() const { return isClose; }

    void OnQuit() override { PayAndVanish(); }

private:
    void OnCreate() override;
    void OnDispose() override;
    void Tick() override;
    void Collect(std::int64_t amount);

    Ref<Node> rotationImage;
    std::int64_t moneyNum = 0;
    bool isClose = false;
};

}  // namespace game
