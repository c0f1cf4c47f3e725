/*
 * Turns a row's reward columns into a list, either for display or as a claim pays it. The claim
 * overload starts from the display list, then adjusts amounts and swaps experience for popularity.
 */
#include "game/missions/schedule/TaskRewards.h"

#include "game/data/GameDataMgr.h"
#include "game/data/tables/MissionTables.h"
#include "game/services/ads/AdData.h"

namespace game {

std::vector<TaskScheduleUIItemData> RewardsOf(const TaskScheduleConfig& row) {
    std::vector<TaskScheduleUIItemData> rewards{
        {AWARD_TYPE::MONEY, row.Money}, {AWARD_TYPE::EXP, row.Exp}, {AWARD_TYPE::DIAMOND, row.Diam}};
    // The list can be empty, which `SetReword` reports as an error.
    std::erase_if(rewards, [](const TaskScheduleUIItemData& reward) { return reward.data <= 0; });
    return rewards;
}

std::vector<TaskScheduleUIItemData> RewardsOf(const TaskScheduleConfig& row, TaskClaim claim) {
    std::vector<TaskScheduleUIItemData> rewards = RewardsOf(row);
    for (auto& [type, amount] : rewards) {
        // With `Multiple` = 3, 20 experience becomes 60, while 100 money stays 100. This comes
        // before the type is changed below.
        if (claim == TaskClaim::Multiplied && type != AWARD_TYPE::MONEY) amount *= row.Multiple;
        if (type != AWARD_TYPE::EXP) continue;
        type = AWARD_TYPE::POPULARITY;
        if (claim == TaskClaim::Plain) {
            amount =
                Saturate<int>(static_cast<double>(amount) * GameDataMgr::Instance().adData->SpeedFactor());
        }
    }
    return rewards;
}

}  // namespace game
