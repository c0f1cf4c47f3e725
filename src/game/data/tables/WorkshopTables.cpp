/*
 * Finds the construction row of a workshop place and its building time by scanning the table from
 * its start on each call. A service type is first mapped to a row kind, then the kind's rows are
 * matched by `Index` or by order. The time getters all go through the same search and turn a
 * missing row into 0.
 */
#include "game/data/tables/WorkshopTables.h"

namespace game {

namespace {

std::optional<WorkerUnlockConfig::Kind> KindOf(SERVICE_TYPE type) {
    switch (type) {
        case SERVICE_TYPE::TEST: return WorkerUnlockConfig::kTestStop;
        case SERVICE_TYPE::REPAIR: return WorkerUnlockConfig::kRepair;
        case SERVICE_TYPE::WASH: return WorkerUnlockConfig::kWash;
        case SERVICE_TYPE::PAINT: return WorkerUnlockConfig::kPaint;
        case SERVICE_TYPE::PERFORMANCE: return WorkerUnlockConfig::kPerformance;
        case SERVICE_TYPE::Canteen: return WorkerUnlockConfig::kCanteen;
        case SERVICE_TYPE::Gastation: return WorkerUnlockConfig::kGasStation;
        default: return std::nullopt;
    }
}

int TimeOf(const WorkerUnlockConfig* row) {
    return row != nullptr ? row->Time : 0;
}

}  // namespace

const WorkerUnlockConfig* WorkerUnlockConfig::Find(SERVICE_TYPE type, int workIndex) {
    const std::optional<Kind> kind = KindOf(type);
    return kind ? Find(*kind, workIndex) : nullptr;
}

const WorkerUnlockConfig* WorkerUnlockConfig::Find(Kind kind, int workIndex) {
    // A pump's or a canteen seat's row is its place among the kind's rows, whatever its `Index` says.
    const bool inTableOrder = kind == kCanteen || kind == kGasStation;
    int position = 0;
    for (const WorkerUnlockConfig* row : GetConfigDatas<WorkerUnlockConfig>()) {
        if (row->Type != kind) continue;
        // `position` counts only rows of the wanted kind. A `workIndex` of 2 takes the third
        // canteen row, but for a repair bay it takes the first repair row whose `Index` is 3.
        if (inTableOrder ? position++ == workIndex : row->Index == workIndex + 1) return row;
    }
    return nullptr;
}

int WorkerUnlockConfig::TimeUnlockWorker(SERVICE_TYPE type, int workIndex) {
    return TimeOf(Find(type, workIndex));
}

int WorkerUnlockConfig::TimeParts() {
    return TimeOf(Find(kPartsWarehouse));
}

int WorkerUnlockConfig::TimeOperate() {
    return TimeOf(Find(kOperationCenter));
}

}  // namespace game
