/*
 * Pairs each bay with the worker of the same index, who serves the cars that park there.
 * `InitScene` has to run before `SetLastCar`, which puts the saved cars into the places it has
 * collected.
 */
#include "game/workshop/places/BayCtrl.h"

#include "game/framework/windows/UIMgr.h"
#include "game/workshop/cars/CarCtrl.h"
#include "game/workshop/construction/UnlockSpace_UICtrl.h"
#include "game/workshop/workers/WorkerCtrl.h"

namespace game {

void BayCtrl::OnCreate() {
    WorkSpaceBase::OnCreate();
    InitScene();
    SetLastCar();
}

void BayCtrl::StartJob(CarCtrl& car) {
    // `at` throws if the bay has no worker.
    workerCtrls.at(car.Place().index)->Serve(car);
}

void BayCtrl::OnUnlock() {
    WorkSpaceBase::OnUnlock();
    if (IsFullyBuilt()) return;
    AddWorker();
    CheckShow();
}

void BayCtrl::UpdateScene(const UpdateSceneData& data) {
    WorkSpaceBase::UpdateScene(data);
    SetScene(data.placeIndex);
}

UnlockSpace_UICtrl& BayCtrl::GuideUnlockPaint() const {
    auto& offer = UIMgr::Instance().Open<UnlockSpace_UICtrl>("UnlockSpaceUI");
    offer.Init(Kind().space);
    return offer;
}

}  // namespace game
