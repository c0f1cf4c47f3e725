#pragma once

#include <boost/describe.hpp>

#include "game/missions/records/MissionCurrentData.h"

namespace game {

/// The milestones.
struct MilepostData {
    int currIndex = 0;  ///< A position in `MilepostConfig`.
    MissionCells milepostCurrent;
};
BOOST_DESCRIBE_STRUCT(MilepostData, (), (currIndex, milepostCurrent))

}  // namespace game
