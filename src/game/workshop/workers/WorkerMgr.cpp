/*
 * Creates workers under its own node and finds one whose pocket is full, by going through the bays
 * of each kind of place.
 */
#include "game/workshop/workers/WorkerMgr.h"

#include "game/framework/resources/ResMgr.h"
#include "game/workshop/places/WorkSpaceBase.h"
#include "game/workshop/places/WorkSpaceMgr.h"
#include "game/workshop/workers/WorkerCtrl.h"

namespace game {

void WorkerMgr::OnCreate() {
    // A second manager removes its own node.
    if (!BecomeInstance()) GetNode().Destroy();
}

WorkerCtrl& WorkerMgr::GetWorker() {
    return ResMgr::Instantiate("GamePrefabs/RolePrefabs/RepairWorker.prefab", GetNode())
        .GetOrAdd<WorkerCtrl>();
}

Ref<WorkerCtrl> WorkerMgr::MoneyFullWorker() const {
    using enum SERVICE_TYPE;
    // The order decides who is found first: repair workers come before washers, then by bay.
    for (const SERVICE_TYPE type : {REPAIR, WASH, PAINT, PERFORMANCE}) {
        const Ref<WorkSpaceBase> bays = WorkSpaceMgr::Instance().GetCtrl(type);
        // Kinds of place without a controller are passed over.
        if (!bays) continue;
        for (const Ref<WorkerCtrl>& worker : bays->workerCtrls) {
            if (!worker->CanDoWork()) return worker;
        }
    }
    return nullptr;
}

}  // namespace game
