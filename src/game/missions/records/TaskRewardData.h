#pragma once

#include <boost/describe.hpp>

#include "game/missions/records/MissionCurrentData.h"

namespace game {

/// The challenge and reputation rewards.
struct TaskRewardData {
    MissionCells tiaozhanData;                    ///< Challenges.
    MissionCells dingdanData;                     ///< Stays empty.
    OrderedMap<std::string, bool> shengwangData;  ///< The reputation rewards claimed.
};
BOOST_DESCRIBE_STRUCT(TaskRewardData, (), (tiaozhanData, dingdanData, shengwangData))

}  // namespace game
