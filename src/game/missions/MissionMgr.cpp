/*
 * Turns progress reports into stored counters and events. A report looks up its table row, moves
 * the counter if the rules of its kind allow, and saves before it raises an event, so listeners
 * find the new state already written. Challenges are the exception and raise theirs without a
 * save. The currency methods only translate an amount into reports for fixed ids.
 */
#include "game/missions/MissionMgr.h"

#include "game/data/GameDataMgr.h"
#include "game/data/tables/CarTables.h"
#include "game/data/tables/MissionTables.h"
#include "game/framework/events/EventMgr.h"
#include "game/missions/records/AchieveMentData.h"
#include "game/missions/records/AssistantData.h"
#include "game/missions/records/DailyData.h"
#include "game/missions/records/MilepostData.h"
#include "game/missions/records/MissionData.h"
#include "game/missions/records/TaskRewardData.h"

namespace game {

namespace {

/// Its target is the number of cars in the book, whatever its row says.
constexpr std::string_view kEveryCarAchievement = "16";
constexpr const char* kHonorStep = "33";

/// Null also while the save is being loaded, when nothing is counted.
template <class Row>
const Row* RowOf(const std::string& id) {
    return GameDataMgr::Instance().IsLoaded() ? GameConfigDataBase::GetConfigData<Row>(id) : nullptr;
}

/// Applies a report to a counter, and says whether it counted.
bool Advance(std::int64_t& counter, std::int64_t target, std::int64_t num, bool isAdd) {
    // A reached counter is closed to both kinds of report. Storing the value it already has is no
    // change, and so leads to no save and no event.
    if (counter >= target || (!isAdd && num == counter)) return false;
    // Adding 5 to 8 with a target of 10 gives 10; storing 12 gives 12, and storing 3 lowers it to
    // 3. The saturating sum keeps a huge report from overflowing before the cap applies.
    counter = isAdd ? std::min(SaturatingAdd(counter, num), target) : num;
    return true;
}

bool Advance(MissionCurrentData& cell, std::int64_t target, std::int64_t num, bool isAdd) {
    // A cell whose reward has been collected takes no further report, even if its counter stands
    // below the target.
    return !cell.isGet && Advance(cell.currentNum, target, num, isAdd);
}

void Raise(const Event<>& event) {
    EventMgr::Instance().DispatchEvent(event);
}

}  // namespace

MissionReports& MissionReports::Instance() {
    // Callers that know only the interface reach the same single object.
    return MissionMgr::Instance();
}

MissionMgr::MissionMgr() : dataMgr(GameDataMgr::Instance()) {}

void MissionMgr::AddMission(const std::string& id, std::int64_t num, bool isAdd) {
    const auto* row = RowOf<MissionConfig>(id);
    if (!row) return;
    MissionData& missions = *dataMgr.missionData;
    MissionCurrentData& cell = missions.CurrentData(id);
    if (!Advance(cell, row->Target, num, isAdd)) return;

    missions.Save();
    // A mission that is not on show is counted and saved too, but does not announce that it is
    // reached.
    if (cell.currentNum >= row->Target && missions.IsShown(id)) Raise(EventName::UPDATE_MISSION);
}

void MissionMgr::AddMissions(std::initializer_list<const char*> ids, std::int64_t num, bool isAdd) {
    for (const char* id : ids) AddMission(id, num, isAdd);
}

void MissionMgr::AddDaily(const std::string& id, int num, bool isAdd) {
    const auto* row = RowOf<DailyConfig>(id);
    if (!row) return;
    DailyData& dailies = *dataMgr.dailyData;
    MissionCurrentData& cell = dailies.CurrentData(id);
    if (cell.currentNum >= row->Target) return;

    // No cap here: 8 of 10 and a report of 5 make 13. After that, the check above stops the
    // counting until the cell is reset.
    cell.currentNum = isAdd ? cell.currentNum + num : num;
    const bool isReached = cell.currentNum >= row->Target;
    if (isReached) dailies.ShowFirst(id);
    dailies.Save();
    if (isReached) Raise(EventName::UPDATE_MISSION);
}

void MissionMgr::AddMilepost(const std::string& id, std::int64_t num, bool isAdd) {
    const auto* row = RowOf<MilepostConfig>(id);
    if (!row) return;
    MilepostData& milestones = *dataMgr.milepostData;
    MissionCurrentData& cell = milestones.CurrentData(id);
    if (!Advance(cell, row->Target, num, isAdd)) return;

    milestones.Save();
    // Only the current milestone announces that it is reached. Another one counts ahead in
    // silence.
    if (row == milestones.CurrentRow() && cell.currentNum == row->Target) Raise(EventName::MILEPOST_COMPLETE);
}

void MissionMgr::AddAchievement(const std::string& id, std::int64_t num, bool isAdd) {
    const auto* row = RowOf<AchievementConfig>(id);
    if (!row) return;
    // This goal follows the size of the car table, so an added car raises it without a change to
    // the row.
    const int target =
        id == kEveryCarAchievement ? GameConfigDataBase::GetLength<CarHandbookConfig>() : row->Target;
    AchieveMentData& achievements = *dataMgr.achieveMentData;
    HonorData& cell = achievements.CurrentAchivementData(id);
    if (cell.isShow || !Advance(cell.currentNum, target, num, isAdd)) return;

    // Unlocked before it is saved: a reached counter takes no further report that could unlock it.
    const bool isReached = cell.currentNum >= target;
    if (isReached) cell.SetUnlock();
    achievements.Save();
    if (isReached) EventMgr::Instance().DispatchEvent(EventName::ACHIEVEMENT_COMPLETE, id);
}

void MissionMgr::AddAssistant(const std::string& id, std::int64_t num, bool isAdd) {
    const auto* row = RowOf<TaskAssistantConfig>(id);
    if (!row) return;
    AssistantData& steps = *dataMgr.assistantData;
    // The first report makes the step's cell, and so reaches a target of nothing.
    const bool isFirstReport = !steps.missionCurrent.contains(id);
    // With a target of 0, `Advance` refuses at once, as 0 >= 0. The second half lets the first
    // report through all the same, so the step is saved and, if current, announced.
    if (!Advance(steps.CurrentData(id), row->Target, num, isAdd) && !(isFirstReport && row->Target == 0))
        return;

    steps.Save();
    // Steps other than the current one count ahead without an event.
    if (row != steps.CurrentRow()) return;
    Raise(EventName::UPDATE_ASSISTANT);
    Raise(EventName::UPDATE_ASSISTANT_PROGRESS);
}

void MissionMgr::TaskRewardTiaoZhan(const std::string& type, std::int64_t num) {
    if (!dataMgr.IsLoaded()) return;
    for (const auto* row : GameConfigDataBase::GetConfigDatas<TiaozhanRewardConfig>()) {
        if (row->Type == type) AddTaskReward(row->id, num);
    }
}

void MissionMgr::AddTaskReward(const std::string& id, std::int64_t num, bool isAdd) {
    const auto* row = RowOf<TiaozhanRewardConfig>(id);
    if (!row) return;
    MissionCells& challenges = dataMgr.taskRewardData->tiaozhanData;
    // Asked before `CellOf`, which hands out a cell for the id; asked afterwards, a first report
    // would look like a later one.
    const bool isFirstReport = !challenges.contains(id);
    MissionCurrentData& cell = CellOf(challenges, id);
    if (isFirstReport) {
        cell.currentNum = num;
    } else if (!Advance(cell, row->Target, num, isAdd)) {
        return;
    }
    if (cell.currentNum >= row->Target) Raise(EventName::TASKREWARD_TIPS_IN_HOME);
}

void MissionMgr::MoneyMission(std::int64_t earned) {
    AddMissions({"4", "15", "36", "44", "45", "46"}, earned);
}

void MissionMgr::DiamondMission(std::int64_t newTotal) {
    // Going from 120 to 150 reports 30. A lower total means spending and reports nothing.
    if (newTotal >= dataMgr.Diamond()) AddMissions({"19", "33", "47", "55"}, newTotal - dataMgr.Diamond());
}

void MissionMgr::PopularityMission(std::int64_t value) {
    // Popularity is reported as a level and not as a gain, so a counter short of its target can
    // also fall.
    AddMissions({"6", "10", "18", "27"}, value, false);
}

void MissionMgr::HonorMission(std::int64_t value) {
    AddAssistant(kHonorStep, value, false);
}

bool MissionMgr::UpdateDailyMissionData() {
    DailyData& dailies = *dataMgr.dailyData;
    if (Time::Now() < dailies.NextReset()) return false;
    dailies.Reset();
    return true;
}

bool MissionMgr::IsDailyTips() const {
    return HasWaitingReward<DailyConfig>(dataMgr.dailyData->dailyCurrent);
}

bool MissionMgr::IsMissionTips() const {
    return dataMgr.missionData->IsTips();
}

}  // namespace game
