#pragma once

#include <array>
#include <boost/describe.hpp>

#include "game/workshop/records/WorkerData.h"

namespace game {

/// What has been built and upgraded in the workshop.
struct WorkshopData {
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
};
BOOST_DESCRIBE_STRUCT(WorkshopData, (),
                      (unlockCarStopIndex, unlockCarStopCount, testingWorkLv, repairWorkers, washWorkers,
                       paintWorkers, performanceWorkers, canteenWorkers, gasWorkers, indexBillBoard, partLv))

}  // namespace game
