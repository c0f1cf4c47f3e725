/*
 * Adds an icon to the row and sends a claim through the reward popup when the row's `Multiple` is
 * above 1.
 */
#include "game/missions/schedule/TaskScheduleUIItem.h"

#include "game/data/tables/MissionTables.h"
#include "game/framework/windows/Window.h"
#include "game/missions/schedule/TaskScheduleRewardUI_UICtrl.h"

namespace game {

void TaskScheduleUIItem::Init(const TaskScheduleItem& task) {
    TaskRow::Init(task);
    View<Image>("IconBg/Image").sprite = GamePool::GetSprite("Sprite/ModuleIcon/" + Config()->Pic + ".png");
}

void TaskScheduleUIItem::GetMoney() {
    // `CanClaim` comes first because it is false without a config row, which guards the read of
    // `Multiple`.
    if (!CanClaim() || Config()->Multiple <= 1) return TaskRow::GetMoney();

    // Row pointer and position are copied and `this` is left out, as the row may show another task
    // by the time a popup button is pressed.
    const auto payout = [row = Config(), from = GetNode().Position()](TaskClaim claim) {
        return [=] { Claim(*row, claim, from); };
    };
    UIMgr::Instance().Open<TaskScheduleRewardUI_UICtrl>().Init(*Config(), payout(TaskClaim::Popup),
                                                               payout(TaskClaim::Multiplied));
    SoundMgr::PlaySound(Sound::Button);
}

}  // namespace game
