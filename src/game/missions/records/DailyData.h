#pragma once

#include <boost/describe.hpp>

#include "game/missions/records/MissionCurrentData.h"

namespace game {

/// Today's daily missions.
struct DailyData {
    DateTime updateTime{1970, 1, 1};  ///< The last reset.
    MissionCells dailyCurrent;
    std::vector<std::string> currShowId;  ///< In display order.

    MissionCurrentData& CurrentData(const std::string& id) { return CellOf(dailyCurrent, id); }
    void ShowFirst(const std::string& id);
    /// Marks it claimed.
    void Get(const std::string& id);
    /// The first 04:00 after the last reset.
    DateTime NextReset() const;
    void Reset();
    void Save() const;
};
BOOST_DESCRIBE_STRUCT(DailyData, (), (updateTime, dailyCurrent, currShowId))

}  // namespace game
