/*
 * Holds the canteen's progress as a count of built seats and two lists with one entry per seat,
 * matched by index.
 */
#pragma once

#include <boost/describe.hpp>

#include "game/workshop/records/SpaceParking.h"

namespace game {

/// The canteen's seats.
struct CanteenData {
    static constexpr int kPlaces = 4;

    int unlockIndex = 0;  ///< Seats built.
    std::vector<ParkingData> canteenInfos = std::vector<ParkingData>(kPlaces);
    std::vector<std::int64_t> spaceMoney = std::vector<std::int64_t>(kPlaces);  ///< Uncollected.

    // Both lists come back with four default entries, not empty.
    void Reset() { *this = {}; }
};
BOOST_DESCRIBE_STRUCT(CanteenData, (), (unlockIndex, canteenInfos, spaceMoney))

}  // namespace game
