#pragma once

#include "game/data/GameTypes.h"
#include "game/framework/events/EventName.h"

namespace game {

class GameConfig;
struct ParkingData;
struct SpaceParking;
struct WorkerMoneyCapacity;

/// All that differs between the test stops and the four kinds of bay. The other kinds of service have
/// only a `type` and a `space`.
struct PlaceKind {
    static const PlaceKind& Of(SERVICE_TYPE type);
    /// The kind whose `word` or `space` this is; that of `NONE` when there is none.
    static const PlaceKind& Named(std::string_view word);
    static const PlaceKind& OfSpace(WORK_SPACE space);

    SERVICE_TYPE type;
    WORK_SPACE space;

    // Names in the scene
    std::string_view word;       ///< In the names of its places and paths: "repair_2".
    std::string_view folder;     ///< Of its places, under the workspace root.
    std::string_view spaceName;  ///< Of its looks in the map.
    std::string_view entryPath;  ///< With a place's number, a path that ends where a car parks there.

    // Events
    Event<int> freeEvent;  ///< With the index of the place.
    Event<Ref<CarCtrl>> arrivedEvent;
    Event<Ref<CarCtrl>> completeEvent;

    float carYaw = 0;  ///< Of a parked car. Its worker faces it.
    std::string_view uniform;
    /// The worker's pace towards a job where the speed upgrade does not count; otherwise 0.
    float fixedApproachSpeed = 0;
    std::vector<std::string> missions;  ///< Those that count each car sent here.

    std::vector<ParkingData> SpaceParking::*savedCars = nullptr;
    std::vector<WorkerMoneyCapacity> GameConfig::*pocketCapacities = nullptr;
};

/// A stop or a bay, as its node's name tells it.
struct PlaceAddress {
    /// "repair_2" is the repair bay with index 1.
    static PlaceAddress Parse(std::string_view name);

    const PlaceKind& Kind() const { return PlaceKind::Of(type); }
    int Number() const { return index + 1; }

    SERVICE_TYPE type = SERVICE_TYPE::NONE;
    int index = 0;
};

}  // namespace game
