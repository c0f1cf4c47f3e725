/*
 * Attaches the workshop's worker, place, car and light managers to nodes that the caller supplies.
 */
#include "game/framework/scene/WorkshopScene.h"

#include "game/workshop/cars/CarMgr.h"
#include "game/workshop/daynight/LightCtrl.h"
#include "game/workshop/places/WorkSpaceMgr.h"
#include "game/workshop/workers/WorkerMgr.h"

namespace game {

void WorkshopScene::AddWorkers(Node& container) {
    container.Add<WorkerMgr>();
}

void WorkshopScene::AddPlaces(Node& places) {
    places.Add<WorkSpaceMgr>();
}

Ref<CarMgr> WorkshopScene::AddCars(Node& scene) {
    return scene.Add<CarMgr>();
}

Ref<LightCtrl> WorkshopScene::StartDayAndNight(Node& sun, int level) {
    // Below the first level the caller gets an empty Ref and the sun no LightCtrl, so the result
    // needs a test before use.
    if (level < LightCtrl::kFirstLevel) return {};
    return sun.GetOrAdd<LightCtrl>();
}

}  // namespace game
