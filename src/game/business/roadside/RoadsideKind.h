#pragma once

#include "engine/core/Callback.h"
#include "game/data/GameTypes.h"
#include "game/framework/events/EventName.h"
#include "game/missions/records/TaskType.h"
#include "game/workshop/records/SpaceParking.h"

namespace game {

class GameDataMgr;

/// The saved places of one roadside business, whichever record holds them.
struct RoadsideRecord {
    int& unlockIndex;  ///< Places built; place i is built when i < this.
    std::vector<ParkingData>& places;
    std::vector<std::int64_t>& spaceMoney;  ///< The uncollected pile of each place.
};

/// All that differs between the gas station and the canteen, which are one business built twice.
struct RoadsideKind {
    static constexpr int kPlaces = 4;

    static const RoadsideKind kGasStation;
    static const RoadsideKind kCanteen;
    static const RoadsideKind& Of(SERVICE_TYPE type);

    SERVICE_TYPE type;
    WORK_SPACE space;

    // Names in the scene; "{0}" is the place's number, from 1
    std::string_view placeName;    ///< Under the business's node: "GasStation_{0}".
    std::string_view marker;       ///< The build marker, under each place.
    std::string_view sceneObject;  ///< Its look: "Scenes/Building/GasStation/GasStation_{0}".
    std::string_view pathIn;       ///< Into the place from the wait point.
    std::string_view pathOut;      ///< From the place towards "right_end".

    Event<int> freeEvent;  ///< With the index of a place that is new or free again.
    int mostServices;      ///< A customer orders up to this many distinct items.
    TASK_TYPE builtTask;   ///< What the schedule book hears when a place is built.

    RoadsideRecord (*record)(GameDataMgr& data);
    void (GameDataMgr::*save)();
    Action GameDataMgr::*copyStates;  ///< Run by the save, to take the running state into the record.
};

}  // namespace game
