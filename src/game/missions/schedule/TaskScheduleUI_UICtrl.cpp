/*
 * Runs the task window: a list of open tasks above a bar of stage rewards. `OnCreate` turns the
 * template's children into rows and listens to two events, one sent after a claim and one raised
 * when the records change. Both lead to `RefreshTask`, which refills the rows from `GetList` and
 * then redraws the bar. Claiming a stage goes through `RefrashProgress`, which redraws the bar
 * alone.
 */
#include "game/missions/schedule/TaskScheduleUI_UICtrl.h"

#include "game/data/GameDataMgr.h"
#include "game/data/tables/MissionTables.h"
#include "game/framework/text/Figures.h"
#include "game/framework/windows/Window.h"
#include "game/missions/records/MissionCurrentData.h"

namespace game {

namespace {

using Stage = TaskScheduleProgressRewordConfig;

constexpr Seconds kSlideTime = 0.2f;

struct StageReward {
    int rewordType;
    AWARD_TYPE award;
    std::string_view icon;
};

constexpr StageReward kStageRewards[] = {
    {1, AWARD_TYPE::DIAMOND, "Sprite/New/Icon/Diamond.png"},
    {2, AWARD_TYPE::MONEY, "Sprite/New/Icon/Money.png"},
    {3, AWARD_TYPE::POPULARITY, "Sprite/New/Icon/Popularity.png"},
    {4, AWARD_TYPE::PART_3, "Sprite/New/Icon/Parts.png"},
};

/// Null without a stage, and for one that pays nothing.
const StageReward* RewardOf(const Stage* stage) {
    if (!stage) return nullptr;
    // A `RewordType` outside the table, such as 0, gives null, which hides the prize and skips the
    // payment.
    const auto* reward = std::ranges::find(kStageRewards, stage->RewordType, &StageReward::rewordType);
    return reward != std::end(kStageRewards) ? reward : nullptr;
}

TaskScheduleData& Book() {
    return *GameDataMgr::Instance().taskScheduleData;
}

}  // namespace

Ref<TaskScheduleUI_UICtrl> TaskScheduleUI_UICtrl::Find() {
    for (const Ref<Node>& window : UIMgr::Instance().UIContent->Children()) {
        const auto book = window->Get<TaskScheduleUI_UICtrl>();
        // A closing window can still be among the children while it slides out, so it does not
        // count as open.
        if (book && !book->IsClosing()) return book;
    }
    return {};
}

void TaskScheduleUI_UICtrl::OnCreate() {
    UICtrl::OnCreate();
    Bind(content, "Content");
    for (const Ref<Node>& row : View("Content/TaskList/Scroll View/Viewport/Content").Children()) {
        // The number of children in the template limits how many tasks can be shown.
        taskList.emplace_back(row->Add<TaskScheduleUIItem>());
    }
    AddButtonListener("BG", &TaskScheduleUI_UICtrl::Close);
    closeBtn = AddButtonListener("Content/TittleBg/Close", &TaskScheduleUI_UICtrl::Close);
    taskProgressBtn =
        AddButtonListener("Content/Progress/Btn_Collect", &TaskScheduleUI_UICtrl::RefrashProgress);
    Listen(EventName::UPDATETASkSCHEDULE, &TaskScheduleUI_UICtrl::RefreshTask);
    Listen(TaskScheduleData::kChangedEvent, &TaskScheduleUI_UICtrl::RefreshTask);

    // Read before the slide starts to move the panel; `Close` needs the same value.
    contenYValue = content->AnchoredPosition().y;
    UIMgr::PlayAniTarget(*content, contenYValue, true, kSlideTime);
}

void TaskScheduleUI_UICtrl::Close() {
    // Background and close button both lead here, and a second press during the slide would start
    // it again.
    if (IsClosing()) return;
    UICtrl::Close();
    UIMgr::PlayAniTarget(*content, -contenYValue, false, kSlideTime);
}

void TaskScheduleUI_UICtrl::RefreshTask() {
    // `GetList` also opens tasks that are due, so it is called once and its result serves the
    // whole refresh.
    const TaskScheduleData::Tasks tasks = Book().GetList();
    View("Content/TaskList").SetActive(!tasks.empty());
    View("Content/TaskNull").SetActive(tasks.empty());
    for (std::size_t i = 0; i < taskList.size(); ++i) {
        // With two tasks and three rows the third is hidden. It keeps its old config row, as
        // `Init` is skipped for it.
        taskList[i]->GetNode().SetActive(i < tasks.size());
        if (i < tasks.size()) taskList[i]->Init(*tasks[i]);
    }
    InitFinshTaskData();
}

Ref<TaskScheduleUIItem> TaskScheduleUI_UICtrl::FirstClaimableRow() const {
    const auto row = std::ranges::find_if(taskList, [](const Ref<TaskScheduleUIItem>& candidate) {
        // The active check leaves out hidden rows, which still hold an earlier task.
        return candidate->GetNode().IsActiveSelf() && candidate->CanClaim();
    });
    return row != taskList.end() ? *row : Ref<TaskScheduleUIItem>();
}

void TaskScheduleUI_UICtrl::InitFinshTaskData() {
    const TaskStageRewordInfo progress = Book().StageProgress();
    const Stage* stage = Book().CurrentStage();
    // After the last stage, that one's bar stays full.
    const Stage* shown = stage ? stage : RowAt<Stage>(Book().curRewordStage - 1);
    const int target = shown ? shown->TaskCount : 0;
    // Capped so that 12 claimed tasks against a target of 10 read as 10 of 10. Past the last stage
    // `progress` is all zero, so the target itself is used.
    const int count = stage ? std::min(progress.targetCount, target) : target;
    SetText("Content/Progress/Progress/Text", Figures::Progress(count, target));
    // Comparing first also handles a target of 0, when no stage row exists, without dividing by
    // it.
    View<Image>("Content/Progress/Progress/ProgressBar").fillAmount =
        count >= target ? 1 : static_cast<float>(count) / static_cast<float>(target);
    taskProgressBtn->interactable = progress.state;

    // Taken from `stage`, not `shown`, so the prize disappears after the last stage while the bar
    // stays full. A reward found here also proves that `stage` is not null below.
    const StageReward* reward = RewardOf(stage);
    View("Content/Progress/Prize").SetActive(reward != nullptr);
    if (!reward) return;
    View<Image>("Content/Progress/Prize/Image").sprite = GamePool::GetSprite(reward->icon);
    SetText("Content/Progress/Prize/Text", std::to_string(stage->RewordCount));
}

void TaskScheduleUI_UICtrl::RefrashProgress() {
    // `ClaimStage` has already moved on, so the payment must use the stage it returns;
    // `CurrentStage` would now give the next one. A null answer pays nothing.
    const Stage* stage = Book().ClaimStage();
    if (const StageReward* reward = RewardOf(stage)) {
        UIMgr::Instance().AwardAnim(reward->award, stage->RewordCount, GetNode().Position());
    }
    InitFinshTaskData();
}

}  // namespace game
