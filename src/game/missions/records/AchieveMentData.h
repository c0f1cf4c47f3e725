#pragma once

#include <boost/describe.hpp>

#include "game/missions/records/MissionCurrentData.h"

namespace game {

enum class HONOR_TYPE { ACHIEVEMENT, CUP };

/// What a cell of the achievement views shows, unlike `HonorData`, which is the saved progress.
struct HonorItemData {
    HONOR_TYPE TYPE = HONOR_TYPE::ACHIEVEMENT;
    int index = 0;
};

/// The saved progress of an achievement, unlike `HonorItemData`, which is what its cell shows.
struct HonorData {
    bool isShow = false;  ///< It has been presented to the player.
    std::int64_t currentNum = 0;
    bool isUnlock = false;

    void SetUnlock();
};
BOOST_DESCRIBE_STRUCT(HonorData, (), (isShow, currentNum, isUnlock))

struct AchieveMentData {
    OrderedMap<std::string, std::shared_ptr<HonorData>> achievementDatas;

    HonorData& CurrentAchivementData(const std::string& id) { return CellOf(achievementDatas, id); }
    /// Whether one is unlocked and has not been presented.
    bool HasAchieveTips() const;
    /// Marks it presented.
    void Get(const std::string& id);
    /// The ids of those presented.
    std::vector<std::string> GetList() const;
    void Save() const;
};
BOOST_DESCRIBE_STRUCT(AchieveMentData, (), (achievementDatas))

}  // namespace game
