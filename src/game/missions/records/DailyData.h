#pragma once

#include <boost/describe.hpp>

#include "game/missions/records/MissionCurrentData.h"

namespace game {

/// Today's daily missions.
struct DailyData {
    DateTime updateTime{1970, 1, 1};  ///< The last reset.
    MissionCells dailyCurrent;
    std::vector<std::string> currShowId;  ///< In display order.
};
BOOST_DESCRIBE_STRUCT(DailyData, (), (updateTime, dailyCurrent, currShowId))

}  // namespace game
