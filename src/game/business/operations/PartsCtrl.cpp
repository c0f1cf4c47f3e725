/*
 * Drives the warehouse on the map through its three stages: locked plot, running countdown,
 * finished building. CheckState picks the look from PartsWarehouse's rules and resumes a countdown
 * through CreateUnLockCD; at the end of the construction OnUnlock opens the warehouse and calls
 * CheckState again. Taps go to Parts_OnClick, which reads the same rules instead of keeping a
 * stage of its own.
 */
#include "game/business/operations/PartsCtrl.h"

#include "game/business/operations/BuildingSite.h"
#include "game/business/operations/PartsWarehouse.h"
#include "game/business/operations/Parts_UICtrl.h"
#include "game/data/GameDataMgr.h"
#include "game/data/tables/WorkshopTables.h"
#include "game/framework/pool/GamePool.h"
#include "game/framework/scene/Tutorials.h"
#include "game/framework/windows/PartsShortage.h"
#include "game/framework/windows/Window.h"
#include "game/workshop/construction/UnlockCD.h"
#include "game/workshop/construction/UnlockCD_UICtrl.h"
#include "game/workshop/construction/UnlockSpace_UICtrl.h"
#include "game/workshop/places/WorkSpaceMgr.h"
#include "game/workshop/records/UnlockCdData.h"

namespace game {

namespace {

using BuildingSite::SetActive;

constexpr WORK_SPACE kSpace = WORK_SPACE::PARTHOUSE;
constexpr std::string_view kShelf = "WorkshopItems";

}  // namespace

void PartsCtrl::OnCreate() {
    GetNode().GetOrAdd<Parts_OnClick>();
    CheckState();
}

void PartsCtrl::CheckState() {
    goAddBuild = GetNode().Find("Add_Build");
    goLock = BuildingSite::Part("Parts", "Lock");
    goUnLock = BuildingSite::Part("Parts", "UnLock");
    const bool isBuilt = PartsWarehouse::IsBuilt();
    SetActive(goAddBuild, !isBuilt);
    SetActive(goLock, !isBuilt);
    SetActive(goUnLock, isBuilt);
    if (!isBuilt && PartsWarehouse::IsUnderConstruction()) CreateUnLockCD();
    SetScene();
}

// Counts shelves in child order, not by the number in their names: with two due, the first two
// matching children show and later ones are hidden.
void PartsCtrl::SetScene() {
    if (!PartsWarehouse::IsBuilt() || !goUnLock) return;
    const int shelves = PartsWarehouse::Shelves(PartsWarehouse::Level(), PartsWarehouse::Levels());
    int shelf = 0;
    for (const Ref<Node>& child : goUnLock->Children()) {
        const std::string_view name = child->name;
        // A name without an underscore is compared whole, since substr with npos takes the full
        // string.
        if (name.substr(0, name.find('_')) != kShelf) continue;
        child->SetActive(shelf < shelves);
        ++shelf;
    }
}

void PartsCtrl::CreateUnLockCD() {
    GameDataMgr& data = GameDataMgr::Instance();
    // A building that takes no time is done at once rather than paid for and never started.
    const int seconds = WorkerUnlockConfig::TimeParts();
    // OnUnlock leads back into CheckState, but by then the level is 1, so the construction branch
    // is not entered a second time.
    if (seconds <= 0 || data.unlockCdData->CheckNewUnlock(kSpace, seconds)) return OnUnlock();
    data.SaveUnlockCdData();

    GamePool::Instance().GetUIItem("UnlockCD").GetOrAdd<UnlockCD>().Show(kSpace, seconds, goAddBuild);
    BuildingSite::ShowDust(effectObj, goAddBuild, data.GetUnlockCD(kSpace));
}

void PartsCtrl::OnUnlock() {
    GameDataMgr& data = GameDataMgr::Instance();
    // The countdown is cleared and the level set before CheckState, which would otherwise still
    // find a construction under way and start it again.
    data.SetUnlockCD(kSpace, 0);
    data.SaveUnlockCdData();
    PartsWarehouse::Open();
    CheckState();
    BuildingSite::Celebrate(*this, effectObj, goAddBuild,
                            [] { Tutorials::Offer(GUIDE_TYPE::NEW_PARTS_GUIDE2); });
}

void Parts_OnClick::OnClick() {
    SoundMgr::PlaySound(Sound::Button);
    UIMgr& windows = UIMgr::Instance();
    if (PartsWarehouse::IsBuilt()) {
        windows.Open<Parts_UICtrl>("PartsUI");
    } else if (PartsWarehouse::IsUnderConstruction()) {
        windows.Open<UnlockCD_UICtrl>("UnlockCDUI").Init(kSpace, WorkerUnlockConfig::TimeParts());
    } else if (GameDataMgr::Instance().Level() >= PartsWarehouse::UnlockLevel()) {
        windows.Open<UnlockSpace_UICtrl>("UnlockSpaceUI").Init(kSpace);
    } else {
        windows.ShowTips(LanMgr::GetStr("解锁条件：需要等级{0}", PartsWarehouse::UnlockLevel()));
    }
}

void Parts_OnClick::OnClick2() {
    // Until it is built nothing opens here: no countdown, build dialog or tip.
    if (PartsWarehouse::IsBuilt()) OnClick();
}

void PartsShortage::TapWarehouse() {
    const Ref<WorkSpaceMgr> places = WorkSpaceMgr::Existing();
    const Ref<PartsCtrl> warehouse = places ? places->partsCtrl : nullptr;
    // Without the workshop's places or the warehouse on the map, the tap is dropped.
    if (!warehouse) return;
    if (const Ref<Parts_OnClick> tap = warehouse->GetNode().Get<Parts_OnClick>()) tap->OnClick2();
}

}  // namespace game
