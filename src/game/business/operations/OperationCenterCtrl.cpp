/*
 * Takes the operation centre's plot from locked to built. Two saved records decide its state, the
 * built flag and the unlock countdown: an unbuilt centre with time left resumes its countdown at
 * creation, and CreateUnLockCD either shows the timer and the dust or goes straight to OnUnlock.
 * OnUnlock clears the countdown, sets the flag, saves both and then celebrates. A tap reads the
 * same records, and the level, to choose what to open.
 */
#include "game/business/operations/OperationCenterCtrl.h"

#include "game/business/buildings/OtherBuildData.h"
#include "game/business/operations/BuildingSite.h"
#include "game/business/operations/OperationStaff.h"
#include "game/business/operations/OperationStatusUI_UICtrl.h"
#include "game/data/GameDataMgr.h"
#include "game/data/tables/WorkshopTables.h"
#include "game/framework/events/EventMgr.h"
#include "game/framework/pool/GamePool.h"
#include "game/framework/scene/Tutorials.h"
#include "game/framework/windows/Window.h"
#include "game/workshop/construction/UnlockCD.h"
#include "game/workshop/construction/UnlockCD_UICtrl.h"
#include "game/workshop/construction/UnlockSpace_UICtrl.h"
#include "game/workshop/records/UnlockCdData.h"

namespace game {

namespace {

using BuildingSite::SetActive;

constexpr WORK_SPACE kSpace = WORK_SPACE::OPERATIONCENTER;

Ref<Node> Building(std::string_view part) {
    return BuildingSite::Part("OperationCenter", part);
}

}  // namespace

void OperationCenterCtrl::OnCreate() {
    bluidTrans = GetNode().Find("Add_Build");
    GetNode().GetOrAdd<OperationStatus_OnClick>();
    SetUnLockState();
    EventMgr::Instance().AddListener(EventName::UODATE_OPERATIONCENTERUNLOCKSTATE, this,
                                     &OperationCenterCtrl::RereshUnlockState);
    if (!OperationStaff::IsBuilt() && GameDataMgr::Instance().GetUnlockCD(kSpace) > 0) CreateUnLockCD();
}

void OperationCenterCtrl::SetUnLockState() {
    const bool isOpen =
        GameDataMgr::Instance().Level() >= OperationStaff::UnlockLevel() && OperationStaff::IsBuilt();
    // The marker and the lock take the opposite of the built look, so a centre that fails either
    // condition shows both of them.
    SetActive(bluidTrans, !isOpen);
    SetActive(Building("Lock"), !isOpen);
    SetActive(Building("UnLock"), isOpen);
}

void OperationCenterCtrl::RereshUnlockState() {
    if (!OperationStaff::IsBuilt()) SetUnLockState();
}

void OperationCenterCtrl::CreateUnLockCD() {
    GameDataMgr& data = GameDataMgr::Instance();
    // A building that takes no time is done at once rather than confirmed and never started.
    const int seconds = WorkerUnlockConfig::TimeOperate();
    // Finishing here happens before any dust is fetched. At start-up `effectObj` is therefore
    // still empty, and Celebrate skips the completion effect and its sound.
    if (seconds <= 0 || data.unlockCdData->CheckNewUnlock(kSpace, seconds)) return OnUnlock();
    data.SaveUnlockCdData();

    GamePool::Instance().GetUIItem("UnlockCD").GetOrAdd<UnlockCD>().Show(kSpace, seconds, GetNode());
    BuildingSite::ShowDust(effectObj, bluidTrans, data.GetUnlockCD(kSpace));
}

void OperationCenterCtrl::OnUnlock() {
    GameDataMgr& data = GameDataMgr::Instance();
    data.SetUnlockCD(kSpace, 0);
    data.SaveUnlockCdData();
    SetActive(bluidTrans, false);
    SetActive(Building("Lock"), false);
    SetActive(Building("UnLock"), true);
    data.otherBuildData->operationCenterData.isUnlock = true;
    data.SaveOtherBuildData();
    // The marker is already hidden, but only its position is used. The status event, the sound and
    // the guide wait for the half second, by which time the flag is saved.
    BuildingSite::Celebrate(*this, effectObj, bluidTrans, [] {
        EventMgr::Instance().DispatchEvent(EventName::UODATE_CHECKOPERATIONSTAT, true);
        SoundMgr::PlaySound(Sound::Button);
        Tutorials::Offer(GUIDE_TYPE::NEW_OPERATE_GUIDE2);
    });
}

void OperationStatus_OnClick::OnClick() {
    UIMgr& windows = UIMgr::Instance();
    const GameDataMgr& data = GameDataMgr::Instance();
    // The countdown is tested first because the centre is not built while it runs: the later
    // branches would offer the build dialog a second time.
    if (data.GetUnlockCD(kSpace) > 0) {
        windows.Open<UnlockCD_UICtrl>("UnlockCDUI").Init(kSpace, WorkerUnlockConfig::TimeOperate());
    } else if (data.Level() < OperationStaff::UnlockLevel()) {
        windows.ShowTips(LanMgr::GetStr("解锁条件：需要等级{0}", OperationStaff::UnlockLevel()));
    } else if (!OperationStaff::IsBuilt()) {
        windows.Open<UnlockSpace_UICtrl>("UnlockSpaceUI").Init(kSpace);
    } else {
        OperationStatusUI_UICtrl::Open();
    }
}

}  // namespace game
