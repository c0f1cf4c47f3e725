/*
 * Defines the two roadside businesses as constant tables of names, limits and pointers into the
 * game data. The shared controller keeps a reference to one of them and reaches its record, save
 * and save hook through it, so it needs no branch on the type. These objects must therefore
 * outlive every controller.
 */
#include "game/business/roadside/RoadsideKind.h"

#include "game/business/roadside/CanteenData.h"
#include "game/business/roadside/GasStationData.h"
#include "game/data/GameDataMgr.h"

namespace game {

namespace {

// Binds references to the live record, so the result is valid only while that record object
// exists.
RoadsideRecord GasStationRecord(GameDataMgr& data) {
    GasStationData& record = *data.gasStationData;
    return {record.unlockIndex, record.gasStations, record.spaceMoney};
}

RoadsideRecord CanteenRecord(GameDataMgr& data) {
    CanteenData& record = *data.canteenData;
    return {record.unlockIndex, record.canteenInfos, record.spaceMoney};
}

}  // namespace

const RoadsideKind RoadsideKind::kGasStation{
    .type = SERVICE_TYPE::Gastation,
    .space = WORK_SPACE::GASSTATION,
    .placeName = "GasStation_{0}",
    .marker = "Gas_Add_Build",
    .sceneObject = "Scenes/Building/GasStation/GasStation_{0}",
    .pathIn = "gas_{0}_in",
    .pathOut = "gas_{0}_out",
    .freeEvent = EventName::NEW_GASSTATION,
    .mostServices = 1,
    .builtTask = TASK_TYPE::jiesuojiayouzhan,
    .record = &GasStationRecord,
    .save = &GameDataMgr::SaveGasStationData,
    .copyStates = &GameDataMgr::copyGasStationStates,
};

// Differs from the gas station also in its limit: up to three distinct items in an order, not one.
const RoadsideKind RoadsideKind::kCanteen{
    .type = SERVICE_TYPE::Canteen,
    .space = WORK_SPACE::CANTEEN,
    .placeName = "Canteen_{0}",
    .marker = "Add_Build",
    .sceneObject = "Scenes/Building/Canteen/Canteen_{0}",
    .pathIn = "conteen_{0}_in",
    .pathOut = "conteen_{0}_out",
    .freeEvent = EventName::NEW_CANTEEN,
    .mostServices = 3,
    .builtTask = TASK_TYPE::jiesuocanting,
    .record = &CanteenRecord,
    .save = &GameDataMgr::SaveCanteenData,
    .copyStates = &GameDataMgr::copyCanteenStates,
};

// Any type other than Canteen, NONE included, yields the gas station.
const RoadsideKind& RoadsideKind::Of(SERVICE_TYPE type) {
    return type == SERVICE_TYPE::Canteen ? kCanteen : kGasStation;
}

}  // namespace game
