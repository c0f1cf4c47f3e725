/*
 * Turns the diamond upgrade levels and the cars on show into the numbers that BuffMgr holds. Two
 * tables of member pointers tie each source to its field, so the loops fill the fields without
 * naming them. Init computes both halves from the loaded game data, which must therefore be there
 * first; later, UpdateDiamondshop refreshes one upgrade and InitCarshowBuff the whole show. The
 * two halves meet only in ServiceTime, which adds them up.
 */
#include "game/workshop/buffs/BuffMgr.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

#include "game/business/carshow/CarShowData.h"
#include "game/data/Buffs.h"
#include "game/data/GameDataMgr.h"
#include "game/data/tables/CarTables.h"
#include "game/data/tables/ShopTables.h"

namespace game {

namespace {

// An UpValue of 15 is stored as 0.15 with the default divisor, and as 15 seconds with a divisor of
// 1.
struct DiamondBuff {
    float BuffMgr::*value;
    float perUnit = 100;  ///< The table gives percentages, or whole seconds.
};

/// In the order of the upgrade market and of `PlayerData::diamondLevelIndex`.
constexpr DiamondBuff kDiamondUpgrades[] = {
    {&BuffMgr::diamondMoveSpeed},
    {&BuffMgr::diamondRestRevenue},
    {&BuffMgr::diamondMarketRevenue},
    {&BuffMgr::diamondGasRevenue},
    {&BuffMgr::diamondADMoney},
    {&BuffMgr::diamondADTeam, 1},
    {&BuffMgr::diamondDiamond, 1},
    {&BuffMgr::diamondTestworkEfficiency},
    {&BuffMgr::diamondRepairEfficiency},
    {&BuffMgr::diamondWashEfficiency},
    {&BuffMgr::diamondPaintEfficiency},
    {&BuffMgr::diamondPerformanceEfficiency},
    {&BuffMgr::diamondTestWorkerLevelup},
    {&BuffMgr::diamondRepairWorkerLevelup},
    {&BuffMgr::diamondWashWorkerLevelup},
    {&BuffMgr::diamondPaintWorkerLevelup},
    {&BuffMgr::diamondPerformanceWorkerLevelup},
    {&BuffMgr::diamondRepairSkill},
    {&BuffMgr::diamondWashSkill},
    {&BuffMgr::diamondPerformanceSkill},
    {&BuffMgr::diamondPaintSkill},
    {&BuffMgr::diamondGasLevelup},
    {&BuffMgr::diamondMarketLevelup},
    {&BuffMgr::diamondAllRevenue},
};

// The ids are text because they are compared with the buff ids of the cars and of the unions as
// they stand.
constexpr std::pair<std::string_view, float BuffMgr::*> kCarshowBuffs[] = {
    {"1", &BuffMgr::carshowTestingTime},       {"2", &BuffMgr::carshowRepairTime},
    {"3", &BuffMgr::carshowWashTime},          {"4", &BuffMgr::carshowPaintTime},
    {"5", &BuffMgr::carshowPerformanceTime},   {"6", &BuffMgr::carshowRepairProfit},
    {"7", &BuffMgr::carshowWashProfit},        {"8", &BuffMgr::carshowPaintProfit},
    {"9", &BuffMgr::carshowPerformanceProfit}, {"10", &BuffMgr::carshowTotalTime},
    {"11", &BuffMgr::carshowTotalProfit},
};

/// Only a full show can be a union.
UnionBuffData UnionOf(std::vector<int> carIds) {
    if (carIds.size() != CarShowData::kSlots) return {};
    // The key lists the ids in ascending numeric order, whatever slots the cars stand in: 12 and 3
    // join as "3_12". Sorted as text, 12 would come first and the key would not be found.
    std::ranges::sort(carIds);
    const auto& unions = GameConfig::Instance().unionBuffConfig;
    const auto match = unions.find(fmt::to_string(fmt::join(carIds, "_")));
    return match != unions.end() ? match->second : UnionBuffData();
}

}  // namespace

void Buffs::Compute() {
    BuffMgr::Instance().Init();
}

void BuffMgr::Init() {
    for (int index = 0; index < std::ssize(kDiamondUpgrades); ++index) UpdateDiamondshop(index);
    InitCarshowBuff();
}

void BuffMgr::UpdateDiamondshop(int index) {
    const GameDataMgr& data = GameDataMgr::Instance();
    const std::vector<int>& rows = data.playerData->diamondLevelIndex;
    // A saved list shorter than the table is accepted: an upgrade beyond its end keeps the value
    // it had, 0 at the start.
    if (index < 0 || index >= std::ssize(kDiamondUpgrades) || index >= std::ssize(rows)) return;
    const auto& [value, perUnit] = kDiamondUpgrades[index];
    // The player's record holds a row position of diamondConfigs for each upgrade, not the bonus
    // itself.
    this->*value = static_cast<float>(data.diamondConfigs.at(rows[index])->UpValue) / perUnit;
}

void BuffMgr::InitCarshowBuff() {
    carshowBuffs.clear();
    std::vector<int> onShow;
    for (const int carId : GameDataMgr::Instance().carShowData->carIDs) {
        // An empty slot also keeps onShow short of a full show, which rules out a union.
        if (carId <= CarShowData::kEmpty) continue;
        const auto& car = GameConfigDataBase::Require<CarHandbookConfig>(carId);
        carshowBuffs.push_back({car.BuffID, car.Buffeffect});
        onShow.push_back(carId);
    }

    const UnionBuffData together = UnionOf(onShow);
    for (const auto& [id, value] : kCarshowBuffs) {
        // A second car with the same buff adds nothing.
        const auto car = std::ranges::find(carshowBuffs, id, &BuffData::id);
        // Assigned even when nothing matches, so a buff falls back to 0 once its car has left the
        // show. A union effect of 0.1 and a car effect of 0.05 on the same id give 0.15.
        this->*value =
            (together.BuffID == id ? together.effect : 0) + (car != carshowBuffs.end() ? car->effect : 0);
    }
}

// The upgrade, the car buff for that service and the buff for all services are added, not
// multiplied: 0.1, 0.05 and 0.02 give 0.17. The sum is not capped here. Canteen shares the numbers
// of PERFORMANCE, and Gastation those of TEST.
float BuffMgr::ServiceTime(SERVICE_TYPE type) const {
    using enum SERVICE_TYPE;
    switch (type) {
        case REPAIR: return diamondRepairEfficiency + carshowRepairTime + carshowTotalTime;
        case PAINT: return diamondPaintEfficiency + carshowPaintTime + carshowTotalTime;
        case WASH: return diamondWashEfficiency + carshowWashTime + carshowTotalTime;
        case PERFORMANCE:
        case Canteen: return diamondPerformanceEfficiency + carshowPerformanceTime + carshowTotalTime;
        case TEST:
        case Gastation: return diamondTestworkEfficiency + carshowTestingTime + carshowTotalTime;
        default: return 0;
    }
}

std::vector<std::string> BuffMgr::UnionBuff(std::string_view carID) {
    for (const auto& [key, buff] : GameConfig::Instance().unionBuffConfig) {
        std::vector<std::string> found{key};
        for (const auto& id : std::views::split(key, '_')) found.emplace_back(id.begin(), id.end());
        // The search starts after the key itself and compares whole ids, so "1" does not match
        // "12". For the key "3_12" and car "12" the result is "3_12", "3", "12".
        if (std::find(found.begin() + 1, found.end(), carID) != found.end()) return found;
    }
    return {};
}

}  // namespace game
