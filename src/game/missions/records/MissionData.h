#pragma once

#include <boost/describe.hpp>

#include "game/missions/records/MissionCurrentData.h"

namespace game {

/// The main missions.
struct MissionData {
    static constexpr int kEmptySlot = -1;

    std::vector<int> currShow{0, 1, 2, 3};  ///< The positions in `MissionConfig` of those on display.
    MissionCells missionCurrent;
    int completeCount = 0;  ///< Claimed so far.
};
BOOST_DESCRIBE_STRUCT(MissionData, (), (currShow, missionCurrent, completeCount))

}  // namespace game
