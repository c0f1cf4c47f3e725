#pragma once

#include <boost/describe.hpp>

#include "game/missions/records/MissionCurrentData.h"

namespace game {

/// The challenge and reputation rewards.
struct TaskRewardData {
    enum class RewardType { Non, ShengWang, TiaoZhan };

    MissionCells tiaozhanData;                    ///< Challenges.
    MissionCells dingdanData;                     ///< Stays empty.
    OrderedMap<std::string, bool> shengwangData;  ///< The reputation rewards claimed.

    // Challenges: claim one, how many are claimed, whether one is waiting
    void OnTiaoZhanGet(const std::string& id) { CellOf(tiaozhanData, id).isGet = true; }
    int TiaozhanCount() const;
    bool IsTiaoZhanTips() const;

    // The same for the reputation rewards, whose progress is the popularity
    void OnShengWangGet(const std::string& id) { shengwangData[id] = true; }
    int ShengwangCount() const;
    bool IsShengWangTips() const;
    bool IsShengWangClaimed(const std::string& id) const;
};
BOOST_DESCRIBE_STRUCT(TaskRewardData, (), (tiaozhanData, dingdanData, shengwangData))

}  // namespace game
