/*
 * Shows a task's reward and runs one of two callbacks, depending on the button pressed. It knows
 * nothing of the records: the opener's payouts do the claiming, so the close button leaves the
 * task unclaimed.
 */
#include "game/missions/schedule/TaskScheduleRewardUI_UICtrl.h"

#include "game/data/tables/MissionTables.h"
#include "game/framework/windows/Window.h"
#include "game/missions/schedule/RewardSlots.h"

namespace game {

namespace {

constexpr RewardSlots::Look kPopupLook{.money = "Sprite/SpriteIcon/005-日程安排/Reword/Money.png",
                                       .diamond = "Sprite/SpriteIcon/005-日程安排/Reword/Diamond.png",
                                       .exp = "Sprite/SpriteIcon/005-日程安排/Reword/exp.png",
                                       .sign = "+"};

}  // namespace

void TaskScheduleRewardUI_UICtrl::OnCreate() {
    UICtrl::OnCreate();
    AddButtonListener("Content/CloseButton", &TaskScheduleRewardUI_UICtrl::Close);
    // The payouts are looked up at the press, so binding here works although `Init` sets them
    // later.
    AddButtonListener("Content/GetBtn", [this] { PayAndClose(get); });
    AddButtonListener("Content/AdBtn", [this] { PayAndClose(ad); });
}

void TaskScheduleRewardUI_UICtrl::Init(const TaskScheduleConfig& row, Payout normal, Payout multiplied) {
    get = std::move(normal);
    ad = std::move(multiplied);
    const RewardSlots rewards{{View("Content/Reward00"), View("Content/Reward01"), View("Content/Reward02")}};
    // The slots show the plain amounts; the multiple appears only on the button, where 3 gives
    // "3倍领取".
    rewards.SetReword(row, kPopupLook);
    SetText("Content/AdBtn/Text", LanMgr::GetStr("{0}倍领取", row.Multiple));
}

void TaskScheduleRewardUI_UICtrl::PayAndClose(const Payout& payout) {
    // `payout` refers to a member of this popup, so it runs before the popup closes.
    if (payout) payout();
    Close();
}

}  // namespace game
