/*
 * Works out the warehouse's state from partLv, the unlock countdown and the PartsConfig rows, and
 * keeps none of its own. Open sets the first level, DeliverParts pays out at the current one, and
 * LevelUp sells the next on the terms that Ask gives.
 */
#include "game/business/operations/PartsWarehouse.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/data/GameDataMgr.h"
#include "game/data/tables/BusinessTables.h"
#include "game/data/tables/WorkshopTables.h"
#include "game/workshop/records/WorkshopData.h"

namespace game::PartsWarehouse {

namespace {

GameDataMgr& Data() {
    return GameDataMgr::Instance();
}

}  // namespace

const PartsConfig* Row(int level) {
    return GameConfigDataBase::GetConfigData<PartsConfig>(fmt::format("1_{}", level));
}

// Stops at the first gap: with rows for levels 1, 2 and 4 it answers 2.
int Levels() {
    int levels = 0;
    while (Row(levels + 1) != nullptr) ++levels;
    return levels;
}

int Level() {
    return Data().workshopData->partLv;
}

int UnlockLevel() {
    return GameConfigDataBase::Require<ServiceUnlockConfig>(1).Part;
}

bool IsBuilt() {
    return Level() > 0;
}

bool IsUnderConstruction() {
    return Data().GetUnlockCD(WORK_SPACE::PARTHOUSE) > 0;
}

int Shelves(int level, int levels) {
    if (level <= 0 || levels <= 0) return 0;
    // Integer division spreads the steps: of 10 levels, level 1 gives 1 + 3/10 = 1, level 4 gives
    // 1 + 12/10 = 2, and level 10 gives 1 + 30/10 = 4.
    return 1 + std::min(level, levels) * (kShelves - 1) / levels;
}

void Open() {
    GameDataMgr& data = Data();
    if (IsBuilt()) return;
    data.workshopData->partLv = 1;
    if (const PartsConfig* first = Row(1)) data.SetCarPart3(SaturatingAdd(data.CarPart3(), first->Income));
    data.SaveWorkshopData();
}

void DeliverParts() {
    GameDataMgr& data = Data();
    if (!IsBuilt()) return;
    if (const PartsConfig* row = Row(Level())) data.SetCarPart3(SaturatingAdd(data.CarPart3(), row->Recover));
}

Terms LevelUp::Ask() const {
    const PartsConfig* next = Row(Level() + 1);
    return {.isAtTop = next == nullptr,
            .isOpen = IsBuilt(),
            .prices = {Price::Money(next != nullptr ? next->NeedMoney : 0)}};
}

std::optional<Refusal> LevelUp::Buy(std::int64_t& income) const {
    return Take([&income] {
        GameDataMgr& data = Data();
        ++data.workshopData->partLv;
        // Unlike in Open, the parts are only reported here, not added.
        income = Row(Level())->Income;
        data.SaveWorkshopData();
    });
}

}  // namespace game::PartsWarehouse
