/*
 * Draws what a bay customer drives and wants, then works out how long a job takes and what it
 * earns. `DrawModel` picks the car and `DrawServices` its list of jobs; the other functions look
 * at one such job or at the worker who does it. Nothing here changes saved state: the functions
 * read the tables, the records and the running buffs afresh, so a time or an amount holds for the
 * moment of the call.
 */
#include "game/workshop/cars/ServiceRules.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/Random.h"
#include "game/data/GameDataMgr.h"
#include "game/data/tables/CarTables.h"
#include "game/data/tables/WorkshopTables.h"
#include "game/framework/core/GameUtils.h"
#include "game/services/ads/AdData.h"
#include "game/usedcar/story/TaskData.h"
#include "game/workshop/buffs/BuffMgr.h"
#include "game/workshop/places/PlaceKind.h"
#include "game/workshop/records/WorkshopData.h"

namespace game::ServiceRules {

namespace {

/// What every customer drives until the player has collected a car.
constexpr int kFirstCustomerId = 4;

// `staffedKinds` has to be at least 1, because `std::clamp` needs a lower bound that is not above
// the upper one; the repair that `DrawServices` keeps in front sees to that. The upper bound
// counts when the row gives weight to more services than there are kinds: a drawn 3 with two kinds
// becomes 2.
int DrawServiceCount(int staffedKinds) {
    const auto& row = GameConfigDataBase::Require<ServiceCountConfig>(staffedKinds);
    return std::clamp(GameUtils::GetChance({{1, row.One}, {2, row.Two}, {3, row.Three}}), 1, staffedKinds);
}

/// In percent.
int GradeBonus(const std::string& carId) {
    // A car that is missing from the handbook counts as `None` and gets no bonus.
    const auto* car = GameConfigDataBase::GetConfigData<CarHandbookConfig>(carId);
    const auto& bonus = GameConfigDataBase::Require<CarQualityConfig>(1);
    switch (car != nullptr ? GameDataMgr::StringToQuality(car->Grade) : CarQuality::None) {
        case CarQuality::C: return bonus.C;
        case CarQuality::B: return bonus.B;
        case CarQuality::A: return bonus.A;
        case CarQuality::S: return bonus.S;
        case CarQuality::SS: return bonus.SS;
        default: return 0;
    }
}

}  // namespace

const std::string& DrawModel() {
    const GameDataMgr& data = GameDataMgr::Instance();
    OrderedMap<int, int> weights;
    for (const auto& collected : data.taskData->tasks) {
        // Keyed by car, so a model collected twice is still one entry with one weight.
        weights[collected->carId] = GameConfigDataBase::Require<CarHandbookConfig>(collected->carId).Chance;
    }
    const int drawn = GameUtils::GetChance(weights);
    // Car ids count from 1 and this list from 0: a drawn 7 reads entry 6. A draw of 0 or less
    // falls back to id 4, entry 3.
    return data.autoGuideConfigs.at((drawn > 0 ? drawn : kFirstCustomerId) - 1)->ModelName;
}

ServiceList DrawServices() {
    const WorkshopData& workshop = *GameDataMgr::Instance().workshopData;
    std::vector<SERVICE_TYPE> kinds;
    for (const SERVICE_TYPE type : kBayOrder) {
        if (type == SERVICE_TYPE::REPAIR || workshop.GetUnlockCount(type) > 0) kinds.push_back(type);
    }
    // Dropping kinds by chance, but never the repair in front, leaves the rest in working order.
    const int count = DrawServiceCount(static_cast<int>(kinds.size()));
    // With a single kind the count is 1 as well, so the loop never draws from an empty range.
    while (std::ssize(kinds) > count)
        kinds.erase(kinds.begin() + Random::Range(1, static_cast<int>(kinds.size())));

    ServiceList services;
    for (const SERVICE_TYPE type : kinds) {
        // The list holds shared pointers, so a `state` marked through one copy of the list shows
        // in the others.
        services.push_back(std::make_shared<ServiceData>(ServiceData{type, workshop.GetService(type)}));
    }
    return services;
}

const WorkshopConfigBase& ItemOf(const ServiceData& service) {
    return *GameDataMgr::Items(service.serviceType).at(service.typeItemIndex);
}

std::string IconOf(const ServiceData& service) {
    switch (service.serviceType) {
        case SERVICE_TYPE::TEST: return "Sprite/New/Testing_Icon.png";
        case SERVICE_TYPE::Gastation:
            return "Sprite/SpriteIcon/003_汽油站服务状态/" + ItemOf(service).PictureName;
        case SERVICE_TYPE::Canteen:
            return "Sprite/SpriteIcon/005_穿梭餐厅服务状态/" + ItemOf(service).PictureName;
        default: return "Sprite/ItemIcon/" + ItemOf(service).PictureName;
    }
}

// The order counts: the speed factor divides the table's time first, then the worker's level takes
// off a fixed amount, then the buff takes its share of the rest. With 10 s, a factor of 2, a
// reduction of 1 s and a buff of 0.25 that is 5, 4 and 3 s. A test reads its time from the
// tester's own level and skips the reduction.
Seconds JobTime(const WorkerData& worker, const ServiceData& service, bool withTeam) {
    const GameDataMgr& data = GameDataMgr::Instance();
    const bool isTest = service.serviceType == SERVICE_TYPE::TEST;
    Seconds time =
        isTest ? data.testWorkLevelUpConfiges.at(data.workshopData->testingWorkLv.at(worker.index))->WaitTime
               : worker.ItemRow(service.typeItemIndex).WaitTime;
    time = withTeam ? kQuickestJob : time / data.adData->SpeedFactor();
    if (!isTest) time -= worker.LevelRow().Reducetime;
    return std::max(time * (1 - BuffMgr::Instance().ServiceTime(service.serviceType)), kQuickestJob);
}

std::int64_t ServiceMoney(const WorkerData& worker, const std::string& carId) {
    const GameDataMgr& data = GameDataMgr::Instance();
    const std::int64_t revenue =
        data.workshopData->GetWorkshopRevenue(worker.SERVICE_TYPE, worker.ParkingIndex());
    float money = (static_cast<float>(GradeBonus(carId)) / 100 + 1) * static_cast<float>(revenue);
    if (data.adData->hasMoneyBuff) money *= 2;
    // Rounded up once, after the doubling: 101 with a bonus of 20 percent makes 121.2, paid as
    // 122, and under the money buff 242.4, paid as 243. The rounding can turn a tiny float
    // difference into a whole unit, so reordering the steps may change the pay.
    return Saturate(std::ceil(money));
}

int ServicePopularity(const WorkerData& worker, const ServiceData& service) {
    const int popularity = worker.ItemRow(service.typeItemIndex).GetPopularity;
    // It is the speed buff that doubles popularity; the money buff has no part in it.
    return GameDataMgr::Instance().adData->hasSpeedBuff ? 2 * popularity : popularity;
}

}  // namespace game::ServiceRules
