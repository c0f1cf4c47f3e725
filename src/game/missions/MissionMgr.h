#pragma once

#include <initializer_list>

#include "game/framework/core/Singleton.h"

namespace game {

class GameDataMgr;

/// The progress counters that every feature reports to. It counts, saves and raises the events that
/// the red dots follow; the windows pay. A report for an id that has no table row is ignored, and so
/// is any report before the save has been loaded.
///
/// With `isAdd` the number is added, up to the target; without, it is stored as it is, even when that
/// lowers the counter. A counter that has reached its target never changes again.
class MissionMgr : public Singleton<MissionMgr> {
public:
    MissionMgr();

    void AddMission(const std::string& id, std::int64_t num = 1, bool isAdd = true);
    /// The same report for several main missions, in order.
    void AddMissions(std::initializer_list<const char*> ids, std::int64_t num = 1, bool isAdd = true);
    /// A daily may pass its target.
    void AddDaily(const std::string& id, int num = 1, bool isAdd = true);
    void AddMilepost(const std::string& id, std::int64_t num = 1, bool isAdd = true);
    void AddAchievement(const std::string& id, std::int64_t num = 1, bool isAdd = true);
    void AddAssistant(const std::string& id, std::int64_t num = 1, bool isAdd = true);

    // Challenges, which only the full save writes
    /// Adds to every challenge of a `TiaozhanRewardConfig::Type`.
    void TaskRewardTiaoZhan(const std::string& type, std::int64_t num = 1);
    void AddTaskReward(const std::string& id, std::int64_t num = 1, bool isAdd = true);
    void AddTiaozhanReward(const std::string& id, std::int64_t num = 1, bool isAdd = true) {
        AddTaskReward(id, num, isAdd);
    }

    // Counters that follow a currency
    void MoneyMission(std::int64_t earned);
    /// Call it before the new total is stored: it counts the gain.
    void DiamondMission(std::int64_t newTotal);
    void PopularityMission(std::int64_t value);
    void HonorMission(std::int64_t value);

    /// Resets the dailies when 04:00 has passed since their last reset, and says whether it did.
    bool UpdateDailyMissionData();

    // Whether a reward is waiting
    bool IsDailyTips() const;
    bool IsMissionTips() const;

private:
    GameDataMgr& dataMgr;
};

}  // namespace game
