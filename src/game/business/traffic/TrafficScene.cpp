/*
 * Puts the spaced-out car queue and the road traffic that feeds it onto a scene's node.
 */
#include "game/business/traffic/CarNPCMgr.h"
#include "game/business/traffic/SpecialCarMgr.h"
#include "game/framework/scene/BusinessScene.h"

namespace game {

void BusinessScene::AddSpecialCars(Node& scene) {
    scene.Add<SpecialCarMgr>();
}

Ref<CarNPCMgr> BusinessScene::AddRoadTraffic(Node& scene) {
    return scene.Add<CarNPCMgr>();
}

}  // namespace game
