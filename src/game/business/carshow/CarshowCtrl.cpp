/*
 * Keeps the car show's slots in step with their saved states and builds them one after another.
 * `CreateUnLockCD` starts or resumes the countdown of the slot marked next to build, or finishes
 * it at once if its time is up. `OnUnlock` then opens that slot, marks the following one and
 * saves, and the scene catches up after a short delay. A slot's tap site and sign belong to the
 * hall, while its show case belongs to a separate scene node.
 */
#include "game/business/carshow/CarshowCtrl.h"

#include <fmt/format.h>

#include "engine/particles/ParticleSystem.h"
#include "game/business/carshow/Carshow_OnClick.h"
#include "game/business/carshow/Rest_OnClick.h"
#include "game/business/visitors/CarshowBarcounter.h"
#include "game/business/visitors/NPC1.h"
#include "game/data/GameDataMgr.h"
#include "game/data/tables/BusinessTables.h"
#include "game/framework/camera/CameraCtrl.h"
#include "game/framework/pool/GamePool.h"
#include "game/framework/scene/GameMgr.h"
#include "game/framework/scene/SceneMgr.h"
#include "game/framework/scene/Tutorials.h"
#include "game/framework/sound/SoundMgr.h"
#include "game/services/analytics/AnalyticsEvent.h"
#include "game/usedcar/story/TaskData.h"
#include "game/workshop/construction/UnlockCD.h"
#include "game/workshop/records/UnlockCdData.h"

namespace game {

namespace {

constexpr Seconds kCameraTime = 0.5f;
constexpr Seconds kOpeningDelay = 0.5f;
constexpr Seconds kCelebrationTime = 2;
constexpr float kSmallestDust = 4;
constexpr float kLargestDust = 4.5f;

void SetActive(const Ref<Node>& node, bool active) {
    if (node) node->SetActive(active);
}

/// The slot that is next to build; -1 once all are built.
int NextToBuild() {
    const auto& ids = CarshowCtrl::Data().carIDs;
    const auto next = std::ranges::find(ids, CarShowData::kNextToBuild);
    return next == ids.end() ? -1 : static_cast<int>(next - ids.begin());
}

}  // namespace

int CarshowCtrl::SlotOfSpace(int targetSpace) {
    // Spaces count from 1 and go through a table to their slot; a number outside the range gives
    // -1.
    return targetSpace >= 1 && targetSpace <= kSlots ? kSlotOfSpace[targetSpace - 1] : -1;
}

CarShowData& CarshowCtrl::Data() {
    return *GameDataMgr::Instance().carShowData;
}

bool CarshowCtrl::IsBuilt(int slot) {
    // States below `kEmpty` are unbuilt, while 0 and any car id count as built.
    return slot >= 0 && slot < kSlots && Data().carIDs[slot] >= CarShowData::kEmpty;
}

int CarshowCtrl::CarAt(int slot) {
    // Unbuilt states are raised to 0, so a locked slot and an empty one both read as no car.
    return slot >= 0 && slot < kSlots ? std::max(Data().carIDs[slot], CarShowData::kEmpty) : 0;
}

int CarshowCtrl::SlotOfCar(int carId) {
    const auto& ids = Data().carIDs;
    const auto at = std::ranges::find(ids, carId);
    // The id must be positive, as 0, -1 and -2 are slot states and would otherwise match a slot
    // without a car.
    return carId > 0 && at != ids.end() ? static_cast<int>(at - ids.begin()) : -1;
}

void CarshowCtrl::OnCreate() {
    // A second hall removes itself before it touches the scene or the countdown.
    if (!BecomeInstance()) return Remove();
    Node& hall = GetNode();
    // Needed before the loop below, whose `ShowSlotState` finds the show cases through it.
    sceneTs = GameMgr::Instance().sceneMgr->GetScene("Scenes/Building/CarRoom/ShowCase");
    if (const Ref<Node> tap = hall.Find("OnClick")) tap->GetOrAdd<Rest_OnClick>();
    trans = hall.Find("carBookTrans");
    if (const Ref<Node> slots = hall.Find("bookParent")) {
        for (int i = 0; i < slots->ChildCount() && i < kSlots; ++i) {
            // Added in slot order, as `Slot` uses the slot number as the index.
            carshow_OnClicks.push_back(slots->Child(i).GetOrAdd<Carshow_OnClick>());
            ShowSlotState(i);
        }
    }
    // A countdown left from an earlier run is picked up again, or finished if it has run out.
    if (GameDataMgr::Instance().GetUnlockCD(WORK_SPACE::CARSHOW) > 0) CreateUnLockCD();
}

void CarshowCtrl::OnDispose() {
    // Dust from a build still under way goes back to the pool with the hall.
    if (effectObj) GamePool::Instance().RecoveryEffect(std::exchange(effectObj, nullptr));
}

void CarshowCtrl::ShowSlotState(int slot) {
    // State -1 shows the sign and the lock, -2 the lock alone, and 0 or more the open case.
    const int state = Data().carIDs[slot];
    if (const Ref<Node> site = CarshowTrans(slot)) {
        SetActive(site->Find("Add_Build"), state == CarShowData::kNextToBuild);
    }
    if (const Ref<Node> showCase = ShowCase(slot)) {
        SetActive(showCase->Find("Lock"), state < CarShowData::kEmpty);
        SetActive(showCase->Find("UnLock"), state >= CarShowData::kEmpty);
    }
}

void CarshowCtrl::MoveToHere() {
    if (trans) GameMgr::Instance().cameraCtrl->MoveTo(trans->Position(), kCameraTime, {}, Ease::OutSine);
}

Ref<Node> CarshowCtrl::CarshowTrans(int index) const {
    if (index < 0 || index >= kSlots) return nullptr;
    // Node names count from 1, so slot 0 is "bookCar_1".
    return GetNode().Find(fmt::format("bookParent/bookCar_{}", index + 1));
}

Ref<Node> CarshowCtrl::ShowCase(int slot) const {
    if (!sceneTs || slot < 0 || slot >= kSlots) return nullptr;
    return sceneTs->Find(fmt::format("ShowCase_{}", slot + 1));
}

Ref<Carshow_OnClick> CarshowCtrl::Slot(int index) const {
    return index >= 0 && index < std::ssize(carshow_OnClicks) ? carshow_OnClicks[index] : nullptr;
}

void CarshowCtrl::CreateUnLockCD() {
    const int slot = NextToBuild();
    if (slot < 0) return;
    GameDataMgr& data = GameDataMgr::Instance();
    const int seconds = GameConfigDataBase::Require<CarShowUnLookConfig>(slot + 1).BulidingCd;
    // A slot without a build time is built at once, rather than paid for and never built.
    if (seconds <= 0 || data.unlockCdData->CheckNewUnlock(WORK_SPACE::CARSHOW, seconds)) {
        // Cleared before the slot opens. A countdown left above 0 would make the next `OnCreate`
        // start one for the following slot, which by then is the next to build.
        data.SetUnlockCD(WORK_SPACE::CARSHOW, 0);
        return OnUnlock();
    }
    data.SaveCarShowData();

    const Ref<Node> site = CarshowTrans(slot);
    if (!site) return;
    GamePool& pool = GamePool::Instance();
    pool.GetUIItem("UnlockCD").GetOrAdd<UnlockCD>().Show(WORK_SPACE::CARSHOW, seconds, site);
    // A second call during the same build reuses the dust already raised.
    if (!effectObj) effectObj = pool.GetEffect("Parking_Buliding");
    effectObj->SetPosition(site->Position());
    if (const Ref<ParticleSystem> dust = effectObj->GetInChildren<ParticleSystem>()) {
        dust->SetTime(static_cast<Seconds>(data.GetUnlockCD(WORK_SPACE::CARSHOW)));
        dust->SetStartSize(kSmallestDust, kLargestDust);
    }
}

void CarshowCtrl::OnUnlock() {
    const int slot = NextToBuild();
    if (slot < 0) return;
    CarShowData& show = Data();
    // With states 7, -1, -2, -2, -2 this leaves 7, 0, -1, -2, -2. The last slot marks none after
    // it, and `NextToBuild` then gives -1.
    show.carIDs[slot] = CarShowData::kEmpty;
    if (slot + 1 < kSlots) show.carIDs[slot + 1] = CarShowData::kNextToBuild;
    GameDataMgr& data = GameDataMgr::Instance();
    data.SaveCarShowData();
    AnalyticsEvent::event_showroom(show.UnlockCount(), slot + 1);

    // The build may have ended while the game was closed, with no dust raised.
    const Ref<Node> dust = std::exchange(effectObj, nullptr);
    // The record is already saved at this point; only the look, the effect and the sound wait.
    DelayCall(kOpeningDelay, [this, slot, dust] {
        ShowSlotState(slot);
        if (slot + 1 < kSlots) ShowSlotState(slot + 1);
        // Hidden now but given back to the pool together with the completion effect, two seconds
        // later.
        if (dust) dust->SetActive(false);
        GamePool& pool = GamePool::Instance();
        Ref<Node> done;
        if (const Ref<Node> site = CarshowTrans(slot)) {
            done = pool.GetEffect("Parking_Completed");
            done->SetPosition(site->Position());
        }
        SoundMgr::PlaySound(Sound::Unlock01);
        DelayCall(kCelebrationTime, [done, dust] {
            GamePool& effects = GamePool::Instance();
            if (done) effects.RecoveryEffect(done);
            if (dust) effects.RecoveryEffect(dust);
        });
    });

    // The visit guide is offered while its flag is unset and there is at least one task.
    if (!data.playerData->guideData.isNewVisit && !data.taskData->tasks.empty()) {
        Tutorials::Offer(GUIDE_TYPE::NEW_VISIT_GUIDE);
    }
}

void CarshowCtrl::InitNPC() {
    Node& hall = GetNode();
    // A figure missing from the hall is skipped, and a repeated call adds no second component.
    if (const Ref<Node> bar = hall.Find("NPC/BarCounterIn")) bar->GetOrAdd<CarshowBarcounterIn>();
    if (const Ref<Node> clerk = hall.Find("NPC/NPC_1")) clerk->GetOrAdd<NPC1>();
    if (const Ref<Node> guest = hall.Find("NPC/BarCounterOut")) guest->GetOrAdd<CarshowBarcounterOut>();
}

}  // namespace game
