#pragma once

#include "game/workshop/records/SpaceParking.h"

namespace game {

/// One place of a workspace while the game runs.
struct WorkSpaceData {
    WorkSpaceData(int index, bool isUnlock) : index(index), isUnlock(isUnlock) {}

    bool CanUse() const { return isUnlock && !isUsed; }
    ParkingData ToParkingData() const { return {isUsed, targetCarName, serviceDatas}; }

    int index;            ///< The place's number; stops and bays count from 1.
    bool isUnlock;        ///< Built.
    bool isUsed = false;  ///< A car stands in it or drives to it.
    std::string targetCarName;
    ServiceList serviceDatas;  ///< All of that car's, the finished ones included.
};

}  // namespace game
