/*
 * Opens scheduled tasks, follows their progress and records the claims of tasks and of the stages
 * built on them. A task passes from absent in mDict to open, then finish, then reward, and it
 * stays in mDict afterwards so that later conditions and stage counts can see it. Counting tasks
 * advance only when CheckFinish reports an event; the others are read afresh whenever GetList
 * runs. Evaluate is the common path for both and decides what is saved and announced.
 */
#include "game/missions/records/TaskScheduleData.h"

#include <boost/mp11/algorithm.hpp>
#include <map>
#include <ranges>

#include "game/data/GameDataMgr.h"
#include "game/data/save/SaveUtil.h"
#include "game/data/tables/CellText.h"
#include "game/data/tables/MissionTables.h"
#include "game/framework/core/Debug.h"
#include "game/framework/events/EventMgr.h"
#include "game/framework/scene/Tutorials.h"
#include "game/missions/records/MissionCurrentData.h"
#include "game/missions/schedule/TaskProgress.h"
#include "game/services/analytics/AnalyticsEvent.h"

namespace game {

namespace {

using Stage = TaskScheduleProgressRewordConfig;

const TaskScheduleConfig* RowOf(const std::string& id) {
    return GameConfigDataBase::GetConfigData<TaskScheduleConfig>(id);
}

/// Each text that names a member of `Enum` or gives its number, with the last member that it fits.
template <class Enum>
const std::map<std::string, Enum, std::less<>>& MembersByText() {
    // Built once for each Enum, on the first call, and shared from then on.
    static const auto members = [] {
        std::map<std::string, Enum, std::less<>> byText;
        boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>([&](auto member) {
            byText.insert_or_assign(member.name, member.value);
            byText.insert_or_assign(std::to_string(static_cast<int>(member.value)), member.value);
        });
        return byText;
    }();
    return members;
}

template <class Enum>
Enum MemberNamed(std::string_view text, Enum fallback) {
    const auto& members = MembersByText<Enum>();
    const auto member = members.find(text);
    return member != members.end() ? member->second : fallback;
}

void LogBadRow(const TaskScheduleConfig& row) {
    Debug::LogError("任务配置错误：" + row.id + " => " + row.Type);
}

// Waits for the end of the frame, so listeners do not run in the middle of a loop over mDict that
// led here.
void AnnounceChange() {
    EventMgr::Instance().DispatchAtEndOfFrame(TaskScheduleData::kChangedEvent);
}

void ReportReward(const TaskScheduleConfig& row) {
    AnalyticsEvent::Awards awards;
    if (row.Money > 0) awards.push_back({"MONEY", row.Money});
    if (row.Exp > 0) {
        awards.push_back({"POPULARITY", row.Exp});
        const std::uint64_t popularity = GameDataMgr::Instance().Popularity();
        const std::string amount = std::to_string(row.Exp);
        const std::string before = std::to_string(popularity);
        // Computed, not read, so the figures hold only while Popularity does not yet include this
        // reward: 100 with an Exp of 20 is reported as 100 before and 120 after.
        const std::string after = std::to_string(SaturatingAdd(popularity, row.Exp));
        AnalyticsEvent::exp_flow("mission", "1", amount, before, after);
        AnalyticsEvent::item("Item_3", "mission", "1", amount, before, after);
    }
    EventMgr::Instance().DispatchEvent(EventName::UPDATE_LOGIN_TIPS);
    AnalyticsEvent::event_TaskReward(row.id, row.Type, awards);
}

}  // namespace

void TaskScheduleData::CheckFinish(TASK_TYPE type, std::string_view /*X*/, std::string_view Y) {
    for (const auto& [id, task] : mDict) {
        // Finished tasks are passed over, so further events cannot push their count beyond the
        // target.
        const TaskScheduleConfig* row = task->finish ? nullptr : RowOf(id);
        if (row && GetTaskType(row->Type) == type) Evaluate(*row, *task, Y);
    }
}

void TaskScheduleData::Evaluate(const TaskScheduleConfig& row, TaskScheduleItem& task,
                                std::string_view grade) {
    const TASK_TYPE type = GetTaskType(row.Type);
    // Only this type looks at the grade. It is a counting type, and the calls that leave the grade
    // out are made for rows that do not count.
    if (type == TASK_TYPE::huodecheliang && !grade.ends_with(row.Y)) return;

    const bool counts = IsCalcTask(row);
    TaskProgress progress;
    try {
        // A counting task gains one per call: at 2 with an X of 3 it becomes 3 of 3 and finishes.
        // Other tasks replace their numbers with what Read finds.
        progress =
            counts ? TaskProgress{task.current + 1, CellText::To<int>(row.X)} : TaskProgress::Read(row);
    } catch (const std::invalid_argument&) {
        // Returns before the task is touched, so a row with unreadable text leaves its progress as
        // it was.
        return LogBadRow(row);
    }
    task.finish = progress.current >= progress.total;
    // Keeps repeated reads from announcing when nothing moved. A task that has just finished goes
    // on even with equal numbers, because its finish still has to be saved.
    if (!task.finish && progress == TaskProgress{task.current, task.total}) return;

    task.current = progress.current;
    task.total = progress.total;
    // A count exists only in this record, so each step is saved; progress that can be read again
    // is saved here only at the finish.
    if (counts || task.finish) Save();
    AnnounceChange();
    if (!task.finish) return;
    AnalyticsEvent::event_TaskFinish(row.id, row.Type);
    if (type == TASK_TYPE::qicheweixiu) Tutorials::Offer(GUIDE_TYPE::NEW_TASK_GUIDE2);
}

TaskScheduleData::Tasks TaskScheduleData::GetList() {
    if (!GameDataMgr::Instance().playerData->guideData.isStart) return {};
    Tasks tasks = CheckList();
    // CheckList goes first because it may finish a task that a new row's Condition waits for.
    // Newly opened tasks are picked up by the second call.
    if (std::ssize(tasks) < kShownTasks && CheckNew()) tasks = CheckList();
    // Stable, so tasks with equal times keep the order of mDict.
    std::ranges::stable_sort(tasks, {}, [](const auto& task) { return task->time; });
    return tasks;
}

TaskScheduleData::Tasks TaskScheduleData::CheckList() {
    Tasks tasks;
    for (const auto& [id, task] : mDict) {
        const TaskScheduleConfig* row = task->reward ? nullptr : RowOf(id);
        if (!row) continue;
        // Counting tasks are left out, since evaluating one adds to its count and merely listing
        // it would advance it.
        if (!task->finish && !IsCalcTask(*row)) Evaluate(*row, *task);
        tasks.push_back(task);
    }
    return tasks;
}

bool TaskScheduleData::CheckNew() {
    const std::size_t before = mDict.size();
    const int level = GameDataMgr::Instance().Level();
    for (const auto* row : GameConfigDataBase::GetConfigDatas<TaskScheduleConfig>()) {
        // Open can finish a task at once, so a later row that depends on it may open in the same
        // pass; an earlier row has to wait for another call.
        if (row->NeedLevel <= level && !mDict.contains(row->id) && AreFinished(row->Condition)) Open(*row);
    }
    // This pass only adds tasks, so an equal size means that none opened.
    if (mDict.size() == before) return false;
    Save();
    AnnounceChange();
    return true;
}

// A Condition of 3|7 needs both tasks finished, though not claimed. Empty parts count as met, so a
// row without a condition passes.
bool TaskScheduleData::AreFinished(std::string_view ids) const {
    return std::ranges::all_of(std::views::split(ids, '|'), [&](const auto& id) {
        const auto task = mDict.find(std::string(id.begin(), id.end()));
        return id.empty() || (task != mDict.end() && task->second->finish);
    });
}

void TaskScheduleData::Open(const TaskScheduleConfig& row) {
    TaskScheduleItem& task = CellOf(mDict, row.id);
    task.id = row.id;
    // Tasks that do not count take both numbers from Evaluate. A counting one needs only its total
    // here, as evaluating it would already count one event.
    if (!IsCalcTask(row)) return Evaluate(row, task);
    try {
        task.total = CellText::To<int>(row.X);
    } catch (const std::invalid_argument&) {
        LogBadRow(row);
    }
}

bool TaskScheduleData::CanClaim(const std::string& id) const {
    const auto task = mDict.find(id);
    return task != mDict.end() && task->second->finish && !task->second->reward;
}

bool TaskScheduleData::GetReward(const std::string& id) {
    if (!CanClaim(id)) return false;
    // Set and saved before the report, so a second call for the same id is refused. Money and Exp
    // are reported but not credited here.
    mDict.at(id)->reward = true;
    Save();
    AnnounceChange();
    if (const TaskScheduleConfig* row = RowOf(id)) ReportReward(*row);
    return true;
}

int TaskScheduleData::GetFinshTaskScheduleCount() const {
    return static_cast<int>(std::ranges::count_if(
        mDict, [](const auto& entry) { return entry.second->finish && entry.second->reward; }));
}

const Stage* TaskScheduleData::CurrentStage() const {
    // Null once the last stage is claimed, because ClaimStage moves the index past the end.
    return RowAt<Stage>(curRewordStage);
}

TaskStageRewordInfo TaskScheduleData::GetCurStageReword(int curstage, int claimedTasks) {
    const Stage* stage = RowAt<Stage>(curstage);
    if (!stage) return {};
    // Each stage uses up its own share of the claimed tasks. With stages of 3 and 5 and 4 tasks
    // claimed, stage 1 stands at 1 of 5; it is complete at 8.
    for (int earlier = 0; earlier < curstage; ++earlier) claimedTasks -= RowAt<Stage>(earlier)->TaskCount;
    return {curstage, std::max(claimedTasks, 0), claimedTasks >= stage->TaskCount};
}

TaskStageRewordInfo TaskScheduleData::StageProgress() const {
    return GetCurStageReword(curRewordStage, GetFinshTaskScheduleCount());
}

const Stage* TaskScheduleData::ClaimStage() {
    if (!StageProgress().state) return nullptr;
    // Fetched before the index moves, so the caller gets the stage just claimed, not the next.
    const Stage* claimed = CurrentStage();
    ++curRewordStage;
    Save();
    return claimed;
}

std::string TaskScheduleData::GetTitle(const std::string& id) {
    const TaskScheduleConfig* row = RowOf(id);
    if (!row) return {};
    // For this type a Y in the description stays a plain letter.
    const bool fillsY = GetTaskType(row->Type) != TASK_TYPE::zhuxianrenwu;
    std::string title;
    // Replaces each capital X or Y wherever it stands, so a description cannot contain them as
    // ordinary letters. Going byte by byte is fine in UTF-8, where neither occurs inside a longer
    // character.
    for (const char letter : row->Desc) {
        if (letter == 'X') {
            title += row->X;
        } else if (letter == 'Y' && fillsY) {
            title += row->Y;
        } else {
            title += letter;
        }
    }
    return title;
}

TASK_TYPE TaskScheduleData::GetTaskType(std::string_view text) {
    // Text that fits no member gives none, which callers treat as just another type and not as an
    // error.
    return MemberNamed(text, TASK_TYPE::none);
}

SERVICE_TYPE TaskScheduleData::GetServiceType(std::string_view text) {
    return MemberNamed(text, SERVICE_TYPE::NONE);
}

SERVICE_TYPE TaskScheduleData::ServiceOf(const TaskScheduleConfig& row) {
    const TASK_TYPE type = GetTaskType(row.Type);
    // Relies on the order of TASK_TYPE: the later range is tested first, because its types would
    // pass the next test too. Types before both take the service from the row's T.
    if (type >= TASK_TYPE::jiesuojiayouzhan) return SERVICE_TYPE::Gastation;
    if (type >= TASK_TYPE::jiesuocanting) return SERVICE_TYPE::Canteen;
    return GetServiceType(row.T);
}

bool TaskScheduleData::IsCalcTask(const TaskScheduleConfig& row) {
    const TASK_TYPE type = GetTaskType(row.Type);
    // Depends on the enum's order with both ends included: a type inserted between them becomes a
    // counting one, advanced by events and skipped by CheckList's evaluation.
    return type >= TASK_TYPE::huodecheliang && type <= TASK_TYPE::shouqian;
}

void TaskScheduleData::Save() const {
    SaveUtil::SaveData(SavePath::TASK_SCHEDULE_DATA, *this);
}

}  // namespace game
