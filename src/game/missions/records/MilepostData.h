#pragma once

#include <boost/describe.hpp>

#include "game/missions/records/MissionCurrentData.h"

namespace game {

struct MilepostConfig;

/// The milestones.
struct MilepostData {
    int currIndex = 0;  ///< A position in `MilepostConfig`.
    MissionCells milepostCurrent;

    MissionCurrentData& CurrentData(const std::string& id) { return CellOf(milepostCurrent, id); }
    /// Null only when the table is empty.
    const MilepostConfig* CurrentRow() const;
    /// Whether the current milestone can be claimed.
    bool IsTips();
    /// Claims the current milestone and moves on. False for the last one, which stays current.
    bool Get();
    void Save() const;
};
BOOST_DESCRIBE_STRUCT(MilepostData, (), (currIndex, milepostCurrent))

}  // namespace game
