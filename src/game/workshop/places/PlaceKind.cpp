/*
 * Holds a table with one row for each kind of place, and finds the rows by type, word or space.
 * `Of` goes straight to a row by its position, while `Named` and `OfSpace` search and fall back to
 * the row of `NONE`. `PlaceAddress::Parse` uses the word to turn a node's name into a kind and an
 * index.
 */
#include "game/workshop/places/PlaceKind.h"

#include <charconv>

#include "game/data/GameConfig.h"
#include "game/framework/events/EventName.h"
#include "game/workshop/records/SpaceParking.h"

namespace game {

namespace {

/// In the order of `SERVICE_TYPE`.
const PlaceKind kKinds[] = {
    {.type = SERVICE_TYPE::REPAIR,
     .space = WORK_SPACE::REPAIR,
     .word = "repair",
     .folder = "Repair",
     .spaceName = "Repair",
     .entryPath = "stop_repair_1_",
     .freeEvent = EventName::NEW_REPAIR,
     .arrivedEvent = EventName::CAR_ARRIVED_REPAIR,
     .completeEvent = EventName::REPAIR_COMPLETE,
     .uniform = "Materials/Worker/Worker2.mat",
     .missions = {"23", "40"},
     .savedCars = &SpaceParking::repair,
     .pocketCapacities = &GameConfig::repairMoneyCapacity},
    {.type = SERVICE_TYPE::PAINT,
     .space = WORK_SPACE::PAINT,
     .word = "paint",
     .folder = "Paint",
     .spaceName = "Paint",
     .entryPath = "repair_paint_1_",
     .freeEvent = EventName::NEW_PAINT,
     .arrivedEvent = EventName::CAR_ARRIVED_PAINT,
     .completeEvent = EventName::PAINT_COMPLETE,
     .carYaw = 180,
     .uniform = "Materials/Worker/Worker4.mat",
     .fixedApproachSpeed = 2,
     .missions = {"37"},
     .savedCars = &SpaceParking::paint,
     .pocketCapacities = &GameConfig::paintMoneyCapacity},
    {.type = SERVICE_TYPE::PERFORMANCE,
     .space = WORK_SPACE::PERFORMANCE,
     .word = "performance",
     .folder = "Performance",
     .spaceName = "Performance",
     .entryPath = "paint_performance_1_",
     .freeEvent = EventName::NEW_PERFORMANCE,
     .arrivedEvent = EventName::CAR_ARRIVED_PERFORMANCE,
     .completeEvent = EventName::PERFORMANCE_COMPLETE,
     .carYaw = 180,
     .uniform = "Materials/Worker/Worker5.mat",
     .fixedApproachSpeed = 2,
     .missions = {"38"},
     .savedCars = &SpaceParking::performance,
     .pocketCapacities = &GameConfig::performanceMoneyCapacity},
    {.type = SERVICE_TYPE::WASH,
     .space = WORK_SPACE::WASH,
     .word = "wash",
     .folder = "Wash",
     .spaceName = "Wash",
     .entryPath = "repair_wash_1_",
     .freeEvent = EventName::NEW_WASH,
     .arrivedEvent = EventName::CAR_ARRIVED_WASH,
     .completeEvent = EventName::WASH_COMPLETE,
     .carYaw = 180,
     .uniform = "Materials/Worker/Worker3.mat",
     .missions = {"24", "41"},
     .savedCars = &SpaceParking::wash,
     .pocketCapacities = &GameConfig::washMoneyCapacity},
    {.type = SERVICE_TYPE::TEST,
     .space = WORK_SPACE::STOP,
     .word = "stop",
     .folder = "Stop",
     .spaceName = "Test",
     .entryPath = "stop_in_",
     .freeEvent = EventName::NEW_CARSTOP,
     .arrivedEvent = EventName::CAR_ARRIVED_STOP,
     .completeEvent = EventName::TEST_COMPLETE,
     .savedCars = &SpaceParking::stop},
    {.type = SERVICE_TYPE::Canteen, .space = WORK_SPACE::CANTEEN},
    {.type = SERVICE_TYPE::Gastation, .space = WORK_SPACE::GASSTATION},
    {.type = SERVICE_TYPE::NONE, .space = WORK_SPACE::NONE},
};

// The member pointer says which field to compare, so one search serves both words and spaces. The
// first row that matches wins.
template <class Value>
const PlaceKind& FindKind(Value PlaceKind::*field, Value value) {
    const auto kind = std::ranges::find(kKinds, value, field);
    return kind != std::end(kKinds) ? *kind : PlaceKind::Of(SERVICE_TYPE::NONE);
}

}  // namespace

const PlaceKind& PlaceKind::Of(SERVICE_TYPE type) {
    // The enum's value is the row's position and is not checked. A new type therefore needs its
    // row at the same place in the table, or the types after it get each other's rows.
    return kKinds[static_cast<std::size_t>(type)];
}

const PlaceKind& PlaceKind::Named(std::string_view word) {
    // The rows of the canteen and the petrol station have no word, so a search for an empty one
    // would find the canteen instead of `NONE`.
    return word.empty() ? Of(SERVICE_TYPE::NONE) : FindKind(&PlaceKind::word, word);
}

const PlaceKind& PlaceKind::OfSpace(WORK_SPACE space) {
    return FindKind(&PlaceKind::space, space);
}

PlaceAddress PlaceAddress::Parse(std::string_view name) {
    // Takes what follows the last underscore. Without any underscore `rfind` gives `npos`, the + 1
    // wraps round to 0, and the whole name is tried as a number.
    const std::string_view digits = name.substr(name.rfind('_') + 1);
    // `from_chars` leaves this as it is when it finds no number, so plain "wash" becomes the wash
    // bay with index 0.
    int number = 1;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The word ends at the first underscore: "repair_12" gives "repair" and 12, which is `REPAIR`
    // with index 11. An unknown word gives `NONE`.
    return {PlaceKind::Named(name.substr(0, name.find('_'))).type, number - 1};
}

}  // namespace game
