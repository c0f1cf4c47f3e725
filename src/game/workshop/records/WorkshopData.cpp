/*
 * Holds the workers by service kind and works out what they earn and what the next place costs.
 * ListOf maps a kind to its list, and the lookups go through it; testers have no list, so their
 * levels come from testingWorkLv and their stops from unlockCarStopIndex. A worker's position in
 * its list is its place index, which AddWorker keeps true by appending. For the estimates, the
 * mean job revenue of the repair bays is multiplied by the cars expected each minute, and the
 * offline figure is a third of that.
 */
#include "game/workshop/records/WorkshopData.h"

#include <algorithm>
#include <cmath>

#include "game/data/GameDataMgr.h"
#include "game/data/tables/BusinessTables.h"
#include "game/data/tables/WorkshopTables.h"
#include "game/framework/core/GameUtils.h"

namespace game {

namespace {

constexpr float kSecondsPerMinute = 60;
/// The share of the arriving cars that the estimates expect to be served.
constexpr float kServedShare = 0.6f;
constexpr std::int64_t kOfflineDivisor = 3;

// A pointer to member lets the const GetWorkerList and the changing AddWorker share one mapping. A
// kind without a case here gets null and counts as having no list.
WorkerList WorkshopData::*ListOf(SERVICE_TYPE type) {
    switch (type) {
        case SERVICE_TYPE::REPAIR: return &WorkshopData::repairWorkers;
        case SERVICE_TYPE::PAINT: return &WorkshopData::paintWorkers;
        case SERVICE_TYPE::PERFORMANCE: return &WorkshopData::performanceWorkers;
        case SERVICE_TYPE::WASH: return &WorkshopData::washWorkers;
        case SERVICE_TYPE::Canteen: return &WorkshopData::canteenWorkers;
        case SERVICE_TYPE::Gastation: return &WorkshopData::gasWorkers;
        default: return nullptr;
    }
}

// Picks the star table's row for a kind; REPAIR has no case and takes row 1 through the default.
int StarRowOf(SERVICE_TYPE type) {
    switch (type) {
        case SERVICE_TYPE::WASH: return 2;
        case SERVICE_TYPE::PAINT: return 3;
        case SERVICE_TYPE::PERFORMANCE: return 4;
        case SERVICE_TYPE::TEST: return 5;
        case SERVICE_TYPE::Canteen: return 6;
        case SERVICE_TYPE::Gastation: return 7;
        default: return 1;
    }
}

std::shared_ptr<WorkerData> NewWorker(SERVICE_TYPE type, int placeIndex) {
    auto worker = std::make_shared<WorkerData>();
    worker->Init(type, placeIndex);
    return worker;
}

// The list must not be empty, since its size is the divisor; both callers check that first.
float MeanRevenue(const WorkerList& workers) {
    std::int64_t sum = 0;
    for (const auto& worker : workers) sum += worker->JobRevenue();
    return static_cast<float>(sum) / static_cast<float>(workers.size());
}

}  // namespace

WorkshopData::WorkshopData() {
    AddWorker(SERVICE_TYPE::REPAIR);
}

const WorkerList* WorkshopData::GetWorkerList(SERVICE_TYPE type) const {
    const auto list = ListOf(type);
    return list != nullptr ? &(this->*list) : nullptr;
}

// A tester is answered before the index check, so the result is non-null for any index, and
// changes made to that record are lost. For the other kinds an index out of range gives null.
std::shared_ptr<WorkerData> WorkshopData::GetWorker(SERVICE_TYPE type, int index) const {
    if (type == SERVICE_TYPE::TEST) return NewWorker(type, index);
    const WorkerList* workers = GetWorkerList(type);
    if (workers == nullptr || index < 0 || index >= std::ssize(*workers)) return nullptr;
    return (*workers)[index];
}

void WorkshopData::AddWorker(SERVICE_TYPE type) {
    const auto list = ListOf(type);
    if (list == nullptr) return;
    WorkerList& workers = this->*list;
    // The size before the push is the new worker's place index: with two workers listed, the third
    // gets place 2.
    workers.push_back(NewWorker(type, static_cast<int>(workers.size())));
}

int WorkshopData::GetUnlockCount(SERVICE_TYPE type) const {
    if (type == SERVICE_TYPE::TEST) return unlockCarStopIndex;
    // The list is used without a null check, so each kind that IsBay accepts needs a case in
    // ListOf.
    return IsBay(type) ? static_cast<int>(GetWorkerList(type)->size()) : 0;
}

int WorkshopData::GetSkillLevel(SERVICE_TYPE type, int skillIndex) const {
    const auto worker = GetWorker(type, 0);
    if (!worker || skillIndex < 0 || skillIndex >= std::ssize(worker->skillItemLv)) return 0;
    return worker->skillItemLv[skillIndex];
}

int WorkshopData::GetWorkerLevel(SERVICE_TYPE type, int workerIndex) const {
    // Read from testingWorkLv because GetWorker would give a new record that knows nothing of the
    // tester's level. Positions count from 0 and levels from 1, so position 4 is level 5.
    if (type == SERVICE_TYPE::TEST) {
        const bool exists = workerIndex >= 0 && workerIndex < std::ssize(testingWorkLv);
        return exists ? testingWorkLv[workerIndex] + 1 : 0;
    }
    const auto worker = GetWorker(type, workerIndex);
    return worker ? worker->levelIndex + 1 : 0;
}

const WorkShopBuildingLevelStar& WorkshopData::GetWorkShopBuildingLevelStar(SERVICE_TYPE type) {
    const auto* row = GameConfigDataBase::GetConfigData<WorkShopBuildingLevelStar>(StarRowOf(type));
    // A kind without a row of its own shares row 1.
    return row != nullptr ? *row : GameConfigDataBase::Require<WorkShopBuildingLevelStar>(1);
}

// Each learned item enters the draw under its position, weighted by its Chance; items at level 0
// are left out. Without a first worker the result is 0, which is also the first item's position.
int WorkshopData::GetService(SERVICE_TYPE type) const {
    const auto worker = GetWorker(type, 0);
    if (!worker) return 0;
    const Rows<WorkshopConfigBase> items = GameDataMgr::Items(type);
    OrderedMap<int, int> weights;
    for (int item = 0; item < std::ssize(worker->skillItemLv); ++item) {
        if (worker->skillItemLv[item] > 0) weights[item] = items.at(item)->Chance;
    }
    return GameUtils::GetChance(weights);
}

const WorkerUnlockConfig* WorkshopData::NextPlace(SERVICE_TYPE type) const {
    // Other kinds must leave here: GetUnlockCount gives 0 for them, which would read as nothing
    // built yet.
    if (!IsBay(type) && type != SERVICE_TYPE::TEST) return nullptr;
    return WorkerUnlockConfig::Find(type, GetUnlockCount(type));
}

// A result of 0 means that there is no next place, not that it is free; LevelUnlockWorker2 gives 1
// in that case.
int WorkshopData::MoneyUnlockWorker(SERVICE_TYPE type) const {
    const WorkerUnlockConfig* place = NextPlace(type);
    return place != nullptr ? place->Money : 0;
}

int WorkshopData::LevelUnlockWorker2(SERVICE_TYPE type) const {
    const WorkerUnlockConfig* place = NextPlace(type);
    return place != nullptr ? place->Level : 1;
}

std::int64_t WorkshopData::GetWorkshopRevenue(SERVICE_TYPE type, int index) const {
    // Testers are kept out because GetWorker would return a record for them, and they have no rows
    // to compute a revenue from.
    const auto worker = type != SERVICE_TYPE::TEST ? GetWorker(type, index) : nullptr;
    return worker ? worker->JobRevenue() : 0;
}

// For a single bay just the money is filled in and popularity stays 0. Over all bays, popularity
// is divided as integers, so a sum of 7 over 2 bays gives 3.
MoneyPopulerity WorkshopData::AverageRevenue(SERVICE_TYPE type, int index) const {
    if (!IsBay(type)) return {};
    if (index != kAllPlaces) return {.money = GetWorkshopRevenue(type, index)};
    const WorkerList& workers = *GetWorkerList(type);
    if (workers.empty()) return {};
    int popularity = 0;
    for (const auto& worker : workers) popularity += worker->GetRevenue().popularity;
    return {Saturate(MeanRevenue(workers)), popularity / static_cast<int>(workers.size())};
}

std::int64_t WorkshopData::GetWorkshopAverage(SERVICE_TYPE type) const {
    const WorkerList* workers = GetWorkerList(type);
    return workers != nullptr && !workers->empty() ? Saturate(std::ceil(MeanRevenue(*workers))) : 0;
}

// Cars served each minute: with an interval of 12 seconds left after the billboard's Time, 60 / 12
// * 0.6 gives 3.
float WorkshopData::GetCarAverage() const {
    const auto& billboards = GameConfigDataBase::GetConfigDatas<BillBoardConfig>();
    // A position beyond the table uses its last row.
    const auto position = std::min<std::size_t>(indexBillBoard, billboards.size() - 1);
    const Seconds interval = std::max(0.0f, GameDataMgr::carInterval - billboards.at(position)->Time);
    return kSecondsPerMinute / interval * kServedShare;
}

std::int64_t WorkshopData::GetOnlineAverage() const {
    return Saturate(std::ceil(GetCarAverage() * static_cast<float>(GetWorkshopAverageY())));
}

// Takes a third in integers, rounded up: 99 gives 33, and 100 gives 33 + 1 = 34.
std::int64_t WorkshopData::GetOfflineAverage() const {
    const std::int64_t online = GetOnlineAverage();
    return online / kOfflineDivisor + (online % kOfflineDivisor != 0 ? 1 : 0);
}

}  // namespace game
