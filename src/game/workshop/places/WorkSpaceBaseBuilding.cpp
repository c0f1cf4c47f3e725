// How a workspace gains a place: the offer, the construction and the opening.

#include "engine/particles/ParticleSystem.h"
#include "game/data/GameDataMgr.h"
#include "game/data/tables/WorkshopTables.h"
#include "game/framework/scene/GameMgr.h"
#include "game/framework/scene/SceneMgr.h"
#include "game/framework/windows/Window.h"
#include "game/services/analytics/AnalyticsEvent.h"
#include "game/services/analytics/AttributionEvent.h"
#include "game/workshop/construction/BuildOffer.h"
#include "game/workshop/construction/UnlockCD.h"
#include "game/workshop/construction/UnlockCD_UICtrl.h"
#include "game/workshop/construction/UnlockSpace_UICtrl.h"
#include "game/workshop/places/WorkSpaceBase.h"
#include "game/workshop/records/UnlockCdData.h"
#include "game/workshop/records/WorkshopData.h"

namespace game {

namespace {

constexpr Seconds kOpeningDelay = 0.5f;
constexpr Seconds kCelebrationTime = 2.5f;
constexpr float kSmallestDust = 3;
constexpr float kLargestDust = 3.5f;

// A value of 0 or below counts as no construction, which is why `OnUnlock` ends one by writing 0.
bool IsUnderConstruction(WORK_SPACE space) {
    return GameDataMgr::Instance().GetUnlockCD(space) > 0;
}

/// The countdown while one runs, otherwise the offer.
void OpenBuildWindow(WORK_SPACE space, int totalSeconds) {
    if (IsUnderConstruction(space)) {
        UIMgr::Instance().Open<UnlockCD_UICtrl>("UnlockCDUI").Init(space, totalSeconds);
    } else {
        UIMgr::Instance().Open<UnlockSpace_UICtrl>("UnlockSpaceUI").Init(space);
    }
}

}  // namespace

void WorkSpaceBase::UnlockParking(WORK_SPACE space) {
    const int levelNeeded = BuildOffer::For(space).needLevel;
    if (GameDataMgr::Instance().Level() < levelNeeded && !IsUnderConstruction(space)) {
        return UIMgr::Instance().ShowTips(LanMgr::GetStr("解锁条件：需要等级{0}", levelNeeded));
    }
    // Places are built in order from index 0, so the number built is also the index of the next
    // one: with 3 built, 3 is passed.
    OpenBuildWindow(space, WorkerUnlockConfig::TimeUnlockWorker(TYPE, UnlockCount()));
}

void WorkSpaceBase::UnlockOtherParking(WORK_SPACE space, int index) {
    // Any space but the canteen is looked up as the gas station. An index without a row gives a
    // total of 0 seconds.
    const WorkerUnlockConfig* row = WorkerUnlockConfig::Find(
        space == WORK_SPACE::CANTEEN ? WorkerUnlockConfig::kCanteen : WorkerUnlockConfig::kGasStation, index);
    OpenBuildWindow(space, row != nullptr ? row->Time : 0);
}

void WorkSpaceBase::CreateUnLockCD() {
    GameDataMgr& data = GameDataMgr::Instance();
    const int seconds = WorkerUnlockConfig::TimeUnlockWorker(TYPE, UnlockCount());
    // A place without building time opens before any countdown is written. Otherwise
    // `CheckNewUnlock` stores the full time or takes the absence off the old countdown, so the
    // save has to follow it.
    if (seconds <= 0 || data.unlockCdData->CheckNewUnlock(Kind().space, seconds)) return OnUnlock();
    data.SaveWorkshopData();
    ShowConstruction(seconds);
}

void WorkSpaceBase::ShowConstruction(int seconds) {
    GamePool& pool = GamePool::Instance();
    // Needs a place that is still unbuilt: the marker past the last one is empty, and it is
    // dereferenced here.
    Node& site = *GetSpaceGo(UnlockCount());
    pool.GetUIItem("UnlockCD").GetOrAdd<UnlockCD>().Show(Kind().space, seconds, site);

    if (!effectObj) effectObj = pool.GetEffect("Parking_Buliding");
    effectObj->SetPosition(site.Position());
    if (const Ref<ParticleSystem> dust = effectObj->GetInChildren<ParticleSystem>()) {
        // The dust gets the seconds left, not the full time: a construction of 300 seconds resumed
        // with 120 left passes 120.
        dust->SetTime(static_cast<Seconds>(GameDataMgr::Instance().GetUnlockCD(Kind().space)));
        dust->SetStartSize(kSmallestDust, kLargestDust);
    }
}

void WorkSpaceBase::OnUnlock() {
    GameDataMgr::Instance().SetUnlockCD(Kind().space, 0);
    DelayCall(kOpeningDelay, [this] {
        SoundMgr::PlaySound(Sound::Unlock01);
        DoUnlockAnim();
    });

    const char* shop = boost::describe::enum_to_string(TYPE, "");
    // An override records the place only after this method returns, so the count still leaves it
    // out: the first place gives 0 and is reported as a new shop, the third gives 2.
    if (const int builtBefore = UnlockCount(); builtBefore != 0) {
        AnalyticsEvent::event_UnlockSpace(shop, builtBefore, builtBefore);
    } else {
        AnalyticsEvent::event_Unlockshop(shop);
    }
    AttributionEvent::Instance().UnlockWorkspace();
    AttributionEvent::Instance().TrackEventNew("解锁新车间");
}

void WorkSpaceBase::UnlockSpace() {
    AttributionEvent::Instance().UnlockWorkshop();
}

void WorkSpaceBase::AddWorker() {
    GameDataMgr::Instance().workshopData->AddWorker(TYPE);
    GameDataMgr::Instance().SaveWorkshopData();
}

void WorkSpaceBase::DoUnlockAnim() {
    // Not simply the last built place: two may have been finished within the delay.
    const int index = static_cast<int>(std::ranges::count(spaceDatas, true, &WorkSpaceData::isUnlock));
    if (index >= std::min<int>(UnlockCount(), std::ssize(spaceDatas))) return;

    spaceAddGo[index]->SetActive(false);
    spaceDatas[index].isUnlock = true;
    SetWorker(index);
    PlayUnlockAnim(index);
    SetScene();
    if (const Ref<Node> nextMarker = GetSpaceGo(index + 1)) nextMarker->SetActive(true);
    // The cars are told last, once `isUnlock` lets `CanUse` succeed and `SetWorker` has run.
    DispatchEvent(index);
}

void WorkSpaceBase::PlayUnlockAnim(int index) {
    GamePool& pool = GamePool::Instance();
    // Emptying `effectObj` makes the next construction fetch an effect of its own instead of
    // moving one that went back to the pool.
    pool.RecoveryEffect(std::exchange(effectObj, nullptr));
    const Ref<Node> confetti = pool.GetEffect("Parking_Completed");
    confetti->SetPosition(spaceAddGo.at(index)->Position());
    DelayCall(kCelebrationTime, [confetti] { GamePool::Instance().RecoveryEffect(confetti); });

    const GameMgr& game = GameMgr::Instance();
    game.sceneMgr->ADSpeedEff(game.IsAdTeam() || game.IsAdDoubleCheckout());
    SoundMgr::PlaySound("Sounds/Unlock01.mp3");
}

}  // namespace game
