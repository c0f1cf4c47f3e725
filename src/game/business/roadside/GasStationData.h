/*
 * Holds the saved state of the pumps, where slot i of both lists belongs to pump i.
 */
#pragma once

#include <boost/describe.hpp>

#include "game/workshop/records/SpaceParking.h"

namespace game {

/// The gas station's pumps.
struct GasStationData {
    static constexpr int kPlaces = 4;

    int unlockIndex = 0;  ///< Pumps built.
    std::vector<ParkingData> gasStations = std::vector<ParkingData>(kPlaces);
    std::vector<std::int64_t> spaceMoney = std::vector<std::int64_t>(kPlaces);  ///< Uncollected.

    void Reset() { *this = {}; }
};
// Reflection sees only the fields named here, so a new field must be added.
BOOST_DESCRIBE_STRUCT(GasStationData, (), (unlockIndex, gasStations, spaceMoney))

}  // namespace game
