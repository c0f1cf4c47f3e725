#pragma once

#include <boost/describe.hpp>

#include "game/workshop/records/ServiceData.h"

namespace game {

/// A place as it is saved.
struct ParkingData {
    bool isUsed = false;
    std::string carName;
    ServiceList serviceDatas;
};
BOOST_DESCRIBE_STRUCT(ParkingData, (), (isUsed, carName, serviceDatas))

/// The cars that stood in the stops and bays at the last full save.
struct SpaceParking {
    std::vector<ParkingData> stop = std::vector<ParkingData>(7);
    std::vector<ParkingData> repair = std::vector<ParkingData>(6);
    std::vector<ParkingData> wash = std::vector<ParkingData>(3);
    std::vector<ParkingData> paint = std::vector<ParkingData>(3);
    std::vector<ParkingData> performance = std::vector<ParkingData>(3);

    void Reset() { *this = {}; }
};
BOOST_DESCRIBE_STRUCT(SpaceParking, (), (stop, repair, wash, paint, performance))

}  // namespace game
