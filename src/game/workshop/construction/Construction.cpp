/*
 * Routes the building of a place to the controller that owns its kind: where the site is, the
 * start after payment, and the opening. Workspace kinds are reached through `WorkspaceOf`, the
 * single buildings and the car show through their own pointers in `WorkSpaceMgr`. Nothing is kept
 * here. The countdown lies in `GameDataMgr` under the kind, which is why `Begin` and `DoUnLock`
 * need no place number.
 */
#include "game/workshop/construction/Construction.h"

#include "game/business/buildings/MarketCtrl.h"
#include "game/business/carshow/CarshowCtrl.h"
#include "game/business/operations/OperationCenterCtrl.h"
#include "game/business/operations/PartsCtrl.h"
#include "game/business/roadside/CanteenCtrl.h"
#include "game/business/roadside/GasStationCtrl.h"
#include "game/data/GameDataMgr.h"
#include "game/usedcar/building/UsedCarRoom.h"
#include "game/workshop/places/WorkSpaceBase.h"
#include "game/workshop/places/WorkSpaceMgr.h"
#include "game/workshop/records/UnlockCdData.h"
#include "game/workshop/upgrades/UpgradeReports.h"

namespace game::Construction {

namespace {

/// Empty for the single buildings and the car show.
Ref<WorkSpaceBase> WorkspaceOf(WORK_SPACE space) {
    return WorkSpaceMgr::Instance().GetCtrl(PlaceKind::OfSpace(space).type);
}

/// The gas station or the canteen; empty for the other kinds.
Ref<RoadsideCtrl> RoadsideOf(WORK_SPACE space) {
    const WorkSpaceMgr& places = WorkSpaceMgr::Instance();
    if (space == WORK_SPACE::GASSTATION) return places.gasStationCtrl;
    if (space == WORK_SPACE::CANTEEN) return places.canteenCtrl;
    return nullptr;
}

}  // namespace

// `index` counts only for the workspaces and the car show; the other kinds have a single site
// whatever number is passed. A controller pointer that is empty falls through to the empty result,
// so callers test it before use.
Ref<Node> Site(WORK_SPACE space, int index) {
    if (const Ref<WorkSpaceBase> workspace = WorkspaceOf(space)) return workspace->GetSpaceGo(index);
    const WorkSpaceMgr& places = WorkSpaceMgr::Instance();
    if (space == WORK_SPACE::CARSHOW && places.carshowCtrl) return places.carshowCtrl->CarshowTrans(index);
    if (space == WORK_SPACE::AUTOPARTSMARKET && places.marketCtrl) return places.marketCtrl->addBuildGo;
    if (space == WORK_SPACE::OPERATIONCENTER && places.operationCenterCtrl) {
        return places.operationCenterCtrl->bluidTrans;
    }
    if (space == WORK_SPACE::PARTHOUSE && places.partsCtrl) return places.partsCtrl->goAddBuild;
    if (space == WORK_SPACE::USEDCARROOM) {
        if (const Ref<UsedCarRoom> room = WorkSpaceMgr::Instance().usedCarmarketCarroom)
            return room->addBuildGo;
    }
    return {};
}

void Begin(WORK_SPACE space) {
    // The roadside kinds also have a workspace, through which `DoUnLock` opens them. They are
    // tested first, and the `else` keeps them from starting a second countdown.
    if (const Ref<RoadsideCtrl> business = RoadsideOf(space)) {
        business->CreateUnlockCD();
    } else if (const Ref<WorkSpaceBase> workspace = WorkspaceOf(space)) {
        workspace->CreateUnLockCD();
    }
    const WorkSpaceMgr& places = WorkSpaceMgr::Instance();
    if (space == WORK_SPACE::CARSHOW && places.carshowCtrl) places.carshowCtrl->CreateUnLockCD();
    // The parts market opens at once, as the used car room does below: neither gets a countdown
    // here, and `DoUnLock` has no branch for them.
    if (space == WORK_SPACE::AUTOPARTSMARKET && places.marketCtrl) places.marketCtrl->OnUnlock();
    if (space == WORK_SPACE::OPERATIONCENTER && places.operationCenterCtrl) {
        places.operationCenterCtrl->CreateUnLockCD();
    }
    if (space == WORK_SPACE::PARTHOUSE && places.partsCtrl) places.partsCtrl->CreateUnLockCD();
    if (space == WORK_SPACE::USEDCARROOM) {
        if (const Ref<UsedCarRoom> room = WorkSpaceMgr::Instance().usedCarmarketCarroom) room->OnUnlock();
    }
}

void DoUnLock(WORK_SPACE space) {
    if (const Ref<WorkSpaceBase> workspace = WorkspaceOf(space)) workspace->OnUnlock();
    const WorkSpaceMgr& places = WorkSpaceMgr::Instance();
    if (space == WORK_SPACE::CARSHOW && places.carshowCtrl) places.carshowCtrl->OnUnlock();
    if (space == WORK_SPACE::OPERATIONCENTER && places.operationCenterCtrl)
        places.operationCenterCtrl->OnUnlock();
    if (space == WORK_SPACE::PARTHOUSE && places.partsCtrl) places.partsCtrl->OnUnlock();
    UpgradeReports::PlaceOpened(space);

    // The save comes last, after the place is opened and the countdown cleared, so that it does
    // not catch a state halfway between.
    GameDataMgr& data = GameDataMgr::Instance();
    data.SetUnlockCD(space, UnlockCdData::kNone);
    data.SaveWorkshopData();
}

}  // namespace game::Construction
