#pragma once

#include <boost/describe.hpp>

#include "game/missions/records/MissionCurrentData.h"

namespace game {

/// What a row of the mission panel shows, unlike `MissionData`, the saved main missions.
struct MissionItemData {
    static constexpr int kDaily = 0;
    static constexpr int kMain = 1;

    std::string id;
    int type = kDaily;
};

/// The saved main missions, unlike `MissionItemData`, which is what a row of their panel shows.
struct MissionData {
    static constexpr int kEmptySlot = -1;

    std::vector<int> currShow{0, 1, 2, 3};  ///< The positions in `MissionConfig` of those on display.
    MissionCells missionCurrent;
    int completeCount = 0;  ///< Claimed so far.

    MissionCurrentData& CurrentData(const std::string& id) { return CellOf(missionCurrent, id); }
    bool IsShown(const std::string& id) const;
    /// Whether a mission on display can be claimed.
    bool IsTips();
    /// Marks it claimed.
    void Get(const std::string& id);
    /// The claim of a mission on display that has reached its target: marks it claimed, counts it, puts
    /// the first mission neither claimed nor shown in its place and saves, after the last change. False,
    /// changing nothing, for any other.
    bool Claim(const std::string& id);
    /// Takes the claimed missions off the display and adds one new one, however many left.
    void UpdateData();
    void Save() const;
};
BOOST_DESCRIBE_STRUCT(MissionData, (), (currShow, missionCurrent, completeCount))

}  // namespace game
