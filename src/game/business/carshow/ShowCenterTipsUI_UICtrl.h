#pragma once

#include "game/framework/windows/UICtrl.h"

namespace game {

/// "ShowCenterTipsUI", the hall's overview: every slot with its car, grade and waiting money, the
/// buffs of the cars on show, the union buff of a full set and an income estimate.
class ShowCenterTipsUI_UICtrl : public UICtrl {
public:
    void Close() override;
    /// Six times the shown cars' `CarshowGetMoney`: the estimate a minute.
    static std::int64_t Estimate();

private:
    void OnCreate() override;
    void ShowSlots();
    void ShowBuffs();
};

}  // namespace game
