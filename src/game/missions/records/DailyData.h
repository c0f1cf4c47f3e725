#pragma once

#include <boost/describe.hpp>

#include "game/missions/records/MissionCurrentData.h"

namespace game {

/// Today's daily missions.
struct DailyData {
    /// It counts the claims of the others.
    static constexpr const char* kClaimsDaily = "5";

    DateTime updateTime{1970, 1, 1};  ///< The last reset.
    MissionCells dailyCurrent;
    std::vector<std::string> currShowId;  ///< In display order.

    MissionCurrentData& CurrentData(const std::string& id) { return CellOf(dailyCurrent, id); }
    void ShowFirst(const std::string& id);
    /// Marks it claimed.
    void Get(const std::string& id);
    /// The claim of a daily that has reached its target: marks it claimed, moves it to the end of the
    /// display, counts it for the claims daily, which goes to the front once it waits to be claimed, and
    /// saves after the last change. False, changing nothing, for any other.
    bool Claim(const std::string& id);
    /// The first 04:00 after the last reset.
    DateTime NextReset() const;
    void Reset();
    void Save() const;
};
BOOST_DESCRIBE_STRUCT(DailyData, (), (updateTime, dailyCurrent, currShowId))

}  // namespace game
