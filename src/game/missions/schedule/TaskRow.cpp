/*
 * Fills one task row and handles its claim and go-to buttons, of which `finish` shows one at a
 * time. A claim runs from `GetMoney` through `GetReward` to `Claim`, which marks the task in the
 * records, pays, and then sends the event that makes the task window refresh. `Init` must run
 * first, since claiming and jumping do nothing without a config row.
 */
#include "game/missions/schedule/TaskRow.h"

#include "game/data/GameDataMgr.h"
#include "game/data/tables/MissionTables.h"
#include "game/framework/text/Figures.h"
#include "game/framework/windows/Window.h"
#include "game/missions/schedule/TaskScheduleUI_UICtrl.h"

namespace game {

namespace {

constexpr RewardSlots::Look kRowLook{.money = "SpriteNew/TaskData/Icon_Money.png",
                                     .diamond = "SpriteNew/TaskData/Icon_Diamond.png",
                                     .exp = "SpriteNew/TaskData/Bg_Reward_Exp2.png"};

}  // namespace

void TaskRow::OnCreate() {
    UICtrl::OnCreate();
    Bind(targetText, "TargetText");
    Bind(progressBar, "Progress/ProgressBar");
    Bind(progressText, "Progress/Text");
    rewards.slots = {View("Reward/Reward01"), View("Reward/Reward02"), View("Reward/Reward03")};
    rewardButton = AddButtonListener("Btn_Collect", &TaskRow::GetMoney);
    onJump = AddButtonListener("Btn_GoTo", &TaskRow::JumpClick);
}

void TaskRow::Init(const TaskScheduleItem& task) {
    dataConfig = &GameConfigDataBase::Require<TaskScheduleConfig>(task.id);
    targetText->text = LanMgr::GetStr(dataConfig->Desc);
    // The first branch also covers a total of 0, which must not be divided by. 2 of 5 gives 0.4.
    progressBar->fillAmount =
        task.current >= task.total ? 1 : static_cast<float>(task.current) / static_cast<float>(task.total);
    progressText->text = Figures::Progress(task.current, task.total);
    rewards.SetReword(*dataConfig, kRowLook);
    rewardButton->GetNode().SetActive(task.finish);
    onJump->GetNode().SetActive(!task.finish);
}

bool TaskRow::CanClaim() const {
    return dataConfig && GameDataMgr::Instance().taskScheduleData->CanClaim(dataConfig->id);
}

void TaskRow::GetMoney() {
    GetReward();
    // No member is used from here on, because the claim may have destroyed this row.
    SoundMgr::PlaySound(Sound::Button);
}

void TaskRow::GetReward() {
    if (dataConfig) Claim(*dataConfig, TaskClaim::Plain, GetNode().Position());
}

void TaskRow::Claim(const TaskScheduleConfig& row, TaskClaim claim, Vec3 from) {
    // The task is marked before anything is paid, so a second press, or a second payout for the
    // same task, ends here.
    if (!GameDataMgr::Instance().taskScheduleData->GetReward(row.id)) return;
    for (const auto& [type, amount] : RewardsOf(row, claim)) UIMgr::Instance().AwardAnim(type, amount, from);
    // Sent last, so listeners refresh once the rewards are handed over.
    EventMgr::Instance().DispatchEvent(EventName::UPDATETASkSCHEDULE);
}

void TaskRow::JumpClick() {
    if (!dataConfig) return;
    if (!TaskScheduleData::OnJump(dataConfig->id)) return;
    // The home screen's row can jump while no task window is open, and then there is nothing to
    // close.
    if (const Ref<TaskScheduleUI_UICtrl> window = TaskScheduleUI_UICtrl::Find()) window->Close();
}

}  // namespace game
