#pragma once

#include "game/data/GameTypes.h"
#include "game/framework/windows/UICtrl.h"

namespace game {

/// "UnlockCDUI", the window beside the site's bubble `UnlockCD`: shows the time that a construction
/// still takes, and finishes it for diamonds.
class UnlockCD_UICtrl : public UICtrl {
public:
    /// `sec` is the whole construction's length.
    void Init(WORK_SPACE space, int sec);
    void Close() override;

private:
    void OnCreate() override;
    void Tick() override;
    void ShowTime(int left);
    void OnQuickBtn();

    WORK_SPACE workSpace = WORK_SPACE::NONE;
    int NeedSec = 0;
    int secLast = 0;  ///< The seconds left that it shows.
};

}  // namespace game
