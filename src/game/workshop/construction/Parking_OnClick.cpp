/*
 * Decides what a tap on a single place does. `Init` must run first, since it fixes the kind and
 * number that `OnClick` works with. The tap then has to pass the level gate, and only after that
 * does the place's `isUnlock` choose between the panel and a construction.
 */
#include "game/workshop/construction/Parking_OnClick.h"

#include "game/data/GameDataMgr.h"
#include "game/data/tables/WorkshopTables.h"
#include "game/framework/text/LanMgr.h"
#include "game/framework/windows/UIMgr.h"
#include "game/workshop/panels/WorkShop_UICtrl.h"
#include "game/workshop/places/WorkSpaceBase.h"
#include "game/workshop/places/WorkSpaceMgr.h"
#include "game/workshop/records/WorkshopData.h"

namespace game {

namespace {

bool IsRoadside(SERVICE_TYPE type) {
    return type == SERVICE_TYPE::Canteen || type == SERVICE_TYPE::Gastation;
}

/// The player level below which the place only says so.
int LevelGate(SERVICE_TYPE type, int index) {
    if (IsRoadside(type)) {
        const WorkerUnlockConfig* row = WorkerUnlockConfig::Find(type, index);
        return row != nullptr ? row->Level : 0;
    }
    // Only the first place of these kinds is gated by level here: with one already unlocked the
    // gate is 0, which holds nobody back. Kinds without a case below get 0 as well.
    if (GameDataMgr::Instance().workshopData->GetUnlockCount(type) > 0) return 0;
    const auto& firstPlace = GameConfigDataBase::Require<ServiceUnlockConfig>(1);
    switch (type) {
        case SERVICE_TYPE::WASH: return firstPlace.Wash;
        case SERVICE_TYPE::PAINT: return firstPlace.Paint;
        case SERVICE_TYPE::PERFORMANCE: return firstPlace.Performance;
        default: return 0;
    }
}

}  // namespace

void Parking_OnClick::Init(SERVICE_TYPE type) {
    sPACE = type;
    index = PlaceAddress::Parse(GetNode().name).index;
}

void Parking_OnClick::OnClick() {
    if (const int needLevel = LevelGate(sPACE, index); GameDataMgr::Instance().Level() < needLevel) {
        return UIMgr::Instance().ShowTips(LanMgr::GetStr("解锁条件：需要等级{0}", needLevel));
    }

    WorkSpaceBase& workspace = *WorkSpaceMgr::Instance().GetCtrl(sPACE);
    if (workspace.spaceDatas.at(index).isUnlock) {
        // A built test place takes the tap without opening anything.
        if (sPACE != SERVICE_TYPE::TEST)
            UIMgr::Instance().Open<WorkShop_UICtrl>("WorkshopUI").Init(sPACE, index);
    } else if (IsRoadside(sPACE)) {
        workspace.UnlockOtherParking(workspace.Kind().space, index);
    } else {
        // No number is passed, so a tap on any unbuilt place of the kind asks for the same thing.
        workspace.UnlockParking(workspace.Kind().space);
    }
}

}  // namespace game
