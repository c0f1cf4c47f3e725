#pragma once

#include <array>
#include <boost/describe.hpp>

#include "game/workshop/records/WorkerData.h"

namespace game {

struct WorkShopBuildingLevelStar;
struct WorkerUnlockConfig;

/// What has been built and upgraded in the workshop, as saved; `WorkShop_UICtrl` is a panel of it.
struct WorkshopData {
    static constexpr int kAllPlaces = -1;

    /// Starts with one repair worker.
    WorkshopData();

    int unlockCarStopIndex = 1;          ///< Test stops built.
    int unlockCarStopCount = 1;          ///< Testers.
    std::array<int, 2> testingWorkLv{};  ///< Each tester's position in `TestWorkLevelUpConfige`.

    // One worker for each built place, in place order
    WorkerList repairWorkers;
    WorkerList washWorkers;
    WorkerList paintWorkers;
    WorkerList performanceWorkers;
    WorkerList canteenWorkers;
    WorkerList gasWorkers;

    int indexBillBoard = 0;  ///< A position in `BillBoardConfig`.
    int partLv = 0;          ///< The parts warehouse's level; 0 until it is built.

    // Workers
    /// Null for the testers, who are not listed.
    const WorkerList* GetWorkerList(SERVICE_TYPE type) const;
    /// Null for a place that is not built. A tester's record is made afresh and not kept.
    std::shared_ptr<WorkerData> GetWorker(SERVICE_TYPE type, int index) const;
    /// Staffs the kind's next place.
    void AddWorker(SERVICE_TYPE type);
    /// Built stops or bays; 0 for the other kinds.
    int GetUnlockCount(SERVICE_TYPE type) const;
    /// An item's level in the kind's first place; 0 when there is none.
    int GetSkillLevel(SERVICE_TYPE type, int skillIndex) const;
    /// From 1; 0 when there is no such worker.
    int GetWorkerLevel(SERVICE_TYPE type, int workerIndex) const;
    static const WorkShopBuildingLevelStar& GetWorkShopBuildingLevelStar(SERVICE_TYPE type);
    /// Draws the item that a car needs, among those that the kind's first worker has learned.
    int GetService(SERVICE_TYPE type) const;

    // The next stop or bay of a kind
    /// Null when all are built.
    const WorkerUnlockConfig* NextPlace(SERVICE_TYPE type) const;
    int MoneyUnlockWorker(SERVICE_TYPE type) const;
    /// The player level that it needs.
    int LevelUnlockWorker2(SERVICE_TYPE type) const;

    // Money for each car
    std::int64_t GetWorkshopRevenue(SERVICE_TYPE type, int index) const;
    /// Of one bay, or truncated over all bays of the kind.
    MoneyPopulerity AverageRevenue(SERVICE_TYPE type, int index = kAllPlaces) const;
    /// Over the kind's places, rounded up.
    std::int64_t GetWorkshopAverage(SERVICE_TYPE type) const;
    std::int64_t GetWorkshopAverageY() const { return GetWorkshopAverage(SERVICE_TYPE::REPAIR); }

    // Estimates for each minute, by which rewards are scaled. They count the repair bays only.
    float GetCarAverage() const;
    std::int64_t GetOnlineAverage() const;
    std::int64_t GetOfflineAverage() const;
};
BOOST_DESCRIBE_STRUCT(WorkshopData, (),
                      (unlockCarStopIndex, unlockCarStopCount, testingWorkLv, repairWorkers, washWorkers,
                       paintWorkers, performanceWorkers, canteenWorkers, gasWorkers, indexBillBoard, partLv))

}  // namespace game
