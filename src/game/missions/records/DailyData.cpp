/*
 * Runs a day's missions from reset to claim. Reset empties the cells and lists the ids afresh, and
 * Claim reorders that list as it marks and counts. NextReset works from updateTime, which only
 * Reset sets here.
 */
#include "game/missions/records/DailyData.h"

#include "game/data/MissionReports.h"
#include "game/data/save/SaveUtil.h"
#include "game/data/tables/MissionTables.h"

namespace game {

namespace {

constexpr int kResetHour = 4;

}  // namespace

void DailyData::ShowFirst(const std::string& id) {
    std::erase(currShowId, id);
    currShowId.insert(currShowId.begin(), id);
}

void DailyData::Get(const std::string& id) {
    CurrentData(id).isGet = true;
    Save();
}

bool DailyData::Claim(const std::string& id) {
    const auto* row = GameConfigDataBase::GetConfigData<DailyConfig>(id);
    const auto cell = dailyCurrent.find(id);
    if (!row || cell == dailyCurrent.end() || !cell->second->IsWaiting(row->Target)) return false;

    cell->second->isGet = true;
    std::erase(currShowId, id);
    currShowId.push_back(id);
    MissionReports::Instance().AddDaily(kClaimsDaily);
    const auto* claims = GameConfigDataBase::GetConfigData<DailyConfig>(kClaimsDaily);
    // Must follow AddDaily, which can bring this daily to its target. When it is itself the one
    // just claimed, isGet keeps it at the end.
    if (claims && CurrentData(kClaimsDaily).IsWaiting(claims->Target)) ShowFirst(kClaimsDaily);
    Save();
    return true;
}

// A reset at 02:00 on the 10th gives 04:00 that day; one at exactly 04:00 gives the 11th.
DateTime DailyData::NextReset() const {
    const DateTime sameDay = updateTime.Date().AddHours(kResetHour);
    return updateTime < sameDay ? sameDay : sameDay.AddDays(1);
}

void DailyData::Reset() {
    updateTime = Time::Now();
    for (auto& [id, cell] : dailyCurrent) *cell = {};
    currShowId.clear();
    // Needs table ids that run from 1 without gaps.
    for (int id = 1; id <= GameConfigDataBase::GetLength<DailyConfig>(); ++id) {
        currShowId.push_back(std::to_string(id));
    }
    Save();
}

void DailyData::Save() const {
    SaveUtil::SaveData(SavePath::DAILY_DATA, *this);
}

}  // namespace game
