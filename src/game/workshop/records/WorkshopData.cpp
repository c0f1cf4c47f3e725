#include "game/workshop/records/WorkshopData.h"

namespace game {

WorkshopData::WorkshopData() {
    repairWorkers.emplace_back(std::make_shared<WorkerData>())->Init(SERVICE_TYPE::REPAIR, 0);
}

}  // namespace game
