#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

namespace game {

/// The progress counters as the folders below missions see them: they report here, and the missions
/// folder counts. `Instance()` is the world's `MissionMgr`, and `MissionMgr` says what each report does.
class MissionReports {
public:
    static MissionReports& Instance();

    virtual void AddMission(const std::string& id, std::int64_t num = 1, bool isAdd = true) = 0;
    virtual void AddMissions(std::initializer_list<const char*> ids, std::int64_t num = 1,
                             bool isAdd = true) = 0;
    virtual void AddDaily(const std::string& id, int num = 1, bool isAdd = true) = 0;
    virtual void AddMilepost(const std::string& id, std::int64_t num = 1, bool isAdd = true) = 0;
    virtual void AddAssistant(const std::string& id, std::int64_t num = 1, bool isAdd = true) = 0;
    virtual void TaskRewardTiaoZhan(const std::string& type, std::int64_t num = 1) = 0;

    virtual void MoneyMission(std::int64_t earned) = 0;
    virtual void DiamondMission(std::int64_t newTotal) = 0;
    virtual void PopularityMission(std::int64_t value) = 0;

    virtual bool UpdateDailyMissionData() = 0;

protected:
    ~MissionReports() = default;
};

}  // namespace game
