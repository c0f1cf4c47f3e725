#pragma once

#include <initializer_list>

#include "game/data/MissionReports.h"
#include "game/framework/core/Singleton.h"

namespace game {

class GameDataMgr;

/// The progress counters that every feature reports to. It counts, saves and raises the events that
/// the red dots follow; the windows pay. A report for an id that has no table row is ignored, and so
/// is any report before the save has been loaded.
///
/// With `isAdd` the number is added, up to the target; without, it is stored as it is, even when that
/// lowers the counter. A counter that has reached its target never changes again.
class MissionMgr : public Singleton<MissionMgr>, public MissionReports {
public:
    using Singleton<MissionMgr>::Instance;

    MissionMgr();

    void AddMission(const std::string& id, std::int64_t num = 1, bool isAdd = true) override;
    /// The same report for several main missions, in order.
    void AddMissions(std::initializer_list<const char*> ids, std::int64_t num = 1,
                     bool isAdd = true) override;
    /// A daily may pass its target.
    void AddDaily(const std::string& id, int num = 1, bool isAdd = true) override;
    void AddMilepost(const std::string& id, std::int64_t num = 1, bool isAdd = true) override;
    void AddAchievement(const std::string& id, std::int64_t num = 1, bool isAdd = true);
    void AddAssistant(const std::string& id, std::int64_t num = 1, bool isAdd = true) override;

    // Challenges, which only the full save writes
    /// Adds to every challenge of a `TiaozhanRewardConfig::Type`.
    void TaskRewardTiaoZhan(const std::string& type, std::int64_t num = 1) override;
    void AddTaskReward(const std::string& id, std::int64_t num = 1, bool isAdd = true);
    void AddTiaozhanReward(const std::string& id, std::int64_t num = 1, bool isAdd = true) {
        AddTaskReward(id, num, isAdd);
    }

    // Counters that follow a currency
    void MoneyMission(std::int64_t earned) override;
    /// Call it before the new total is stored: it counts the gain.
    void DiamondMission(std::int64_t newTotal) override;
    void PopularityMission(std::int64_t value) override;
    void HonorMission(std::int64_t value);

    /// Resets the dailies when 04:00 has passed since their last reset, and says whether it did.
    bool UpdateDailyMissionData() override;

    // Whether a reward is waiting
    bool IsDailyTips() const;
    bool IsMissionTips() const;

private:
    GameDataMgr& dataMgr;
};

}  // namespace game
