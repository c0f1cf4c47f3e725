/*
 * Attaches the visitor manager and controllers to scene nodes for `BusinessScene`, and registers
 * three further component types. The attaching functions take plain nodes, so their callers need
 * no visitor headers.
 */
#include "game/framework/scene/BusinessScene.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/business/visitors/CarshowBarcounter.h"
#include "game/business/visitors/NPC1.h"
#include "game/business/visitors/VipVisitorCtrl.h"
#include "game/business/visitors/VisitorComponents.h"
#include "game/business/visitors/VisitorCtrl.h"
#include "game/business/visitors/VisitorMgr.h"

namespace game {

void BusinessScene::AddVisitorMgr(Node& waypoints) {
    waypoints.Add<VisitorMgr>();
}

void BusinessScene::AddVisitorCtrl(Node& visitor) {
    // With `GetOrAdd`, a node that already carries its controller can come through here again
    // without gaining a second one.
    visitor.GetOrAdd<VisitorCtrl>();
}

void BusinessScene::AddVipVisitorCtrl(Node& visitor) {
    visitor.GetOrAdd<VipVisitorCtrl>();
}

void RegisterVisitorComponents(ComponentRegistry& registry) {
    registry.Register<CarshowBarcounterIn>();
    registry.Register<CarshowBarcounterOut>();
    registry.Register<NPC1>();
}

}  // namespace game
