/*
 * Adds the two worker components, the hose's jet and the clip and walk control, to the given
 * registry.
 */
#include "game/workshop/workers/WorkerComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/workshop/workers/WaterGun.h"
#include "game/workshop/workers/WorkerAnimCtrl.h"

namespace game {

void RegisterWorkerComponents(ComponentRegistry& registry) {
    registry.Register<WaterGun>();
    registry.Register<WorkerAnimCtrl>();
}

}  // namespace game
