/*
 * Answers how many challenge and reputation rewards are claimed and whether one is waiting, from
 * saved cells for challenges and from the current popularity for reputation.
 */
#include "game/missions/records/TaskRewardData.h"

#include "game/data/GameDataMgr.h"
#include "game/data/tables/MissionTables.h"

namespace game {

int TaskRewardData::TiaozhanCount() const {
    return static_cast<int>(
        std::ranges::count_if(tiaozhanData, [](const auto& entry) { return entry.second->isGet; }));
}

bool TaskRewardData::IsTiaoZhanTips() const {
    return HasWaitingReward<TiaozhanRewardConfig>(tiaozhanData);
}

int TaskRewardData::ShengwangCount() const {
    // Counts the true values, not the entries, because an entry may hold false.
    return static_cast<int>(
        std::ranges::count_if(shengwangData, [](const auto& entry) { return entry.second; }));
}

bool TaskRewardData::IsShengWangTips() const {
    const std::uint64_t popularity = GameDataMgr::Instance().Popularity();
    // Goes through the table, not shengwangData, since a reward that has never been claimed need
    // not have an entry there.
    return std::ranges::any_of(
        GameConfigDataBase::GetConfigDatas<ShengwanfRewardConfig>(), [&](const auto* row) {
            // Compares by value whatever the sign of the types, so a negative Target would not
            // turn into a huge unsigned number.
            return std::cmp_greater_equal(popularity, row->Target) && !IsShengWangClaimed(row->id);
        });
}

bool TaskRewardData::IsShengWangClaimed(const std::string& id) const {
    return shengwangData.contains(id) && shengwangData.at(id);
}

}  // namespace game
