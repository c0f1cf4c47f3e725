/*
 * Runs the places of one roadside business: it restores the saved places, customers and piles,
 * builds the next place, seats and releases customers, and copies the live state back into the
 * record. Whatever differs between businesses is read through `business`. The saved count of built
 * places decides which are open, which one is next and which stay hidden. `parkingGo`,
 * `spaceAddGo`, `spaceDatas` and `customers` run in parallel by place index, so the scene setup
 * must fill them before other steps use them. A place that opens or falls free is announced by the
 * business's free event.
 */
#include "game/business/roadside/RoadsideCtrl.h"

#include <fmt/format.h>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/WorldText.h"
#include "game/business/traffic/CarNPCCtrl.h"
#include "game/data/GameDataMgr.h"
#include "game/data/tables/WorkshopTables.h"
#include "game/framework/camera/CameraCtrl.h"
#include "game/framework/events/EventMgr.h"
#include "game/framework/pool/GamePool.h"
#include "game/framework/scene/GameMgr.h"
#include "game/framework/scene/SceneMgr.h"
#include "game/framework/sound/SoundMgr.h"
#include "game/missions/records/TaskScheduleData.h"
#include "game/workshop/construction/UnlockCD.h"
#include "game/workshop/money/OtherSpaceMoney.h"
#include "game/workshop/records/UnlockCdData.h"
#include "game/workshop/records/WorkshopData.h"

namespace game {

namespace {

constexpr int kPlaces = RoadsideKind::kPlaces;
constexpr Seconds kOpeningDelay = 0.5f;
constexpr Seconds kCelebrationTime = 3;
constexpr Seconds kPresentationDelay = 0.2f;
constexpr float kCameraSmoothing = 0.15f;
constexpr float kSmallestDust = 4;
constexpr float kLargestDust = 4.5f;
/// How a customer stands in its place, and so how it is put back there.
constexpr Vec3 kParkedEuler{0, 90, 0};

// Turns an index from 0 into a scene number from 1: "GasStation_{0}" with index 2 gives
// "GasStation_3".
std::string Numbered(std::string_view pattern, int index) {
    return fmt::format(fmt::runtime(pattern), index + 1);
}

/// What is still to be served: one that has been paid for is not served again.
ServiceList Unfinished(const ServiceList& services) {
    ServiceList left;
    for (const auto& service : services) {
        // Null entries are dropped and the rest are copied, so the record and the running car
        // never share a service object.
        if (service && service->state != SERVICE_STATE::SUCCESS && service->state != SERVICE_STATE::FAIL)
            left.push_back(std::make_shared<ServiceData>(*service));
    }
    return left;
}

}  // namespace

RoadsideRecord RoadsideCtrl::Record() const {
    // The record holds references, so writing to its fields changes the saved data even though
    // this method is const.
    return business.record(GameDataMgr::Instance());
}

int RoadsideCtrl::BuiltCount() const {
    // A saved 7 counts as 4 and a negative number as 0, which keeps loops and comparisons by this
    // count within the places.
    return std::clamp(Record().unlockIndex, 0, kPlaces);
}

void RoadsideCtrl::OnCreate() {
    WorkSpaceBase::OnCreate();
    // The order matters: customers and piles need the place nodes, and the save hook comes last so
    // that a save cannot overwrite the record with places not yet restored.
    InitBusinessScene();
    SetLastCar();
    SetMoney();
    GameDataMgr::Instance().*business.copyStates = {this, &RoadsideCtrl::CopyStates};
}

void RoadsideCtrl::InitBusinessScene() {
    const int built = BuiltCount();
    customers.resize(kPlaces);
    for (int i = 0; i < kPlaces; ++i) {
        Node& place = GetNode().At(Numbered(business.placeName, i));
        parkingGo.emplace_back(place);
        spaceAddGo.push_back(place.Find(business.marker));
        if (spaceAddGo.back()) spaceAddGo.back()->SetActive(false);
        // The place's own number starts at 1, unlike the index into these lists.
        spaceDatas.emplace_back(i + 1, i < built);
        SetUnLockState(i, i < built);
    }
    CheckBusinessShow();
}

// Places

Ref<Node> RoadsideCtrl::PlaceTrans(int index) const {
    return index >= 0 && index < std::ssize(parkingGo) ? parkingGo[index] : nullptr;
}

Ref<Node> RoadsideCtrl::MoneyTrans(int index) const {
    const Ref<Node> place = PlaceTrans(index);
    return place ? place->Find("MoneyPos") : nullptr;
}

Ref<Node> RoadsideCtrl::SceneObject(int index, std::string_view child) const {
    const Ref<SceneMgr> scene = GameMgr::Instance().sceneMgr;
    if (!scene) return nullptr;
    return scene->GetScene(fmt::format("{}/{}", Numbered(business.sceneObject, index), child));
}

void RoadsideCtrl::SetPlaceUsed(int index, CarNPCCtrl& car) {
    WorkSpaceData& place = spaceDatas.at(index);
    place.isUsed = true;
    place.targetCarName = car.GetNode().name;
    place.serviceDatas = car.serviceDatas;
    customers.at(index) = car;
}

void RoadsideCtrl::SetPlaceFree(int index) {
    WorkSpaceData& place = spaceDatas.at(index);
    // Only the number and the built state survive. The place is cleared before the event because a
    // listener may seat the next customer at once, and clearing later would wipe that customer
    // out.
    place = {place.index, place.isUnlock};
    customers.at(index) = nullptr;
    EventMgr::Instance().DispatchEvent(business.freeEvent, index);
}

void RoadsideCtrl::SetLastCar() {
    const GameDataMgr& data = GameDataMgr::Instance();
    const RoadsideRecord record = Record();
    // A saved list may be shorter than the number of places; those beyond its end start empty.
    for (int i = 0; i < std::min<int>(kPlaces, std::ssize(record.places)); ++i) {
        const ParkingData& parked = record.places[i];
        const ServiceList services = Unfinished(parked.serviceDatas);
        if (!parked.isUsed || services.empty() || !IsBuilt(i)) continue;
        // A car whose model is no longer in the list is not restored, and its place stays free.
        if (std::ranges::count(data.allCarModelNames, parked.carName) == 0) continue;
        const Ref<Node> entry = GameMgr::Instance().FindCarPath(Numbered(business.pathIn, i));
        if (!entry || entry->ChildCount() == 0) continue;

        CarNPCCtrl& car = GamePool::Instance().GetCar<CarNPCCtrl>(parked.carName);
        car.currentPlace = parkingGo[i];
        // The last point of the way in is the parking spot, so the car appears there without
        // driving.
        car.GetNode().SetPosition(entry->Child(entry->ChildCount() - 1).Position());
        car.GetNode().SetEuler(kParkedEuler);
        // The car gets its services first, because SetPlaceUsed copies the list from the car.
        car.ResetService(services, business.space);
        SetPlaceUsed(i, car);
    }
}

void RoadsideCtrl::CopyStates() const {
    const RoadsideRecord record = Record();
    record.places.resize(kPlaces);
    for (int i = 0; i < kPlaces; ++i) {
        const WorkSpaceData& place = spaceDatas.at(i);
        const Ref<CarNPCCtrl>& customer = customers.at(i);
        // The customer's own list, which loses each service that is over.
        ParkingData& saved = record.places[i];
        saved.serviceDatas = place.isUsed && customer ? Unfinished(customer->serviceDatas) : ServiceList();
        // A customer with nothing left to serve is saved as no customer, so its place is free
        // after a restart.
        saved.isUsed = place.isUsed && !saved.serviceDatas.empty();
        saved.carName = saved.isUsed ? place.targetCarName : std::string();
    }
    record.spaceMoney = GetMoneyList();
}

// Building

void RoadsideCtrl::SetUnLockState(int index, bool isUnlock) {
    if (const Ref<Node> locked = SceneObject(index, "Lock")) locked->SetActive(!isUnlock);
    if (const Ref<Node> built = SceneObject(index, "UnLock")) built->SetActive(isUnlock);
}

// With 2 built, places 0 to 2 show, place 2 carries the marker and the level label, and place 3 is
// hidden. With 4 built, all show and none has a marker.
void RoadsideCtrl::CheckBusinessShow() {
    const int count = BuiltCount();
    const WorkerUnlockConfig* next = WorkerUnlockConfig::Find(TYPE, count);
    for (int i = 0; i < kPlaces; ++i) {
        parkingGo[i]->SetActive(i <= count);
        if (spaceAddGo[i]) spaceAddGo[i]->SetActive(i == count);
        if (const Ref<Node> label = SceneObject(i, "Lock/3DText")) {
            const bool shown = i == count && next != nullptr;
            label->SetActive(shown);
            if (shown) label->Get<WorldText>()->text = fmt::format("Lv.{}", next->Level);
        }
    }
}

void RoadsideCtrl::CreateUnlockCD() {
    const WorkerUnlockConfig* row = WorkerUnlockConfig::Find(TYPE, BuiltCount());
    if (row == nullptr) return;
    GameDataMgr& data = GameDataMgr::Instance();
    // A place that takes no time is there at once, rather than paid for and never built.
    if (row->Time <= 0 || data.unlockCdData->CheckNewUnlock(business.space, row->Time)) return OnUnlock();
    data.SaveWorkshopData();
    ShowConstruction(row->Time);
}

void RoadsideCtrl::ShowConstruction(int seconds) {
    GamePool& pool = GamePool::Instance();
    // The count is also the index of the place under construction, so this must run before the
    // count rises and only while it is below 4.
    Node& site = *parkingGo.at(BuiltCount());
    pool.GetUIItem("UnlockCD").GetOrAdd<UnlockCD>().Show(business.space, seconds, site);

    if (!effectObj) effectObj = pool.GetEffect("Parking_Buliding");
    effectObj->SetPosition(site.Position());
    if (const Ref<ParticleSystem> dust = effectObj->GetInChildren<ParticleSystem>()) {
        dust->SetTime(static_cast<Seconds>(GameDataMgr::Instance().GetUnlockCD(business.space)));
        dust->SetStartSize(kSmallestDust, kLargestDust);
    }
}

void RoadsideCtrl::OnUnlock() {
    // Taken before the count rises; afterwards BuiltCount() means the following place, so the
    // later steps and the delayed call use this index.
    const int index = BuiltCount();
    if (index >= kPlaces) return;
    WorkSpaceBase::OnUnlock();

    // All that a save must hold happens now: the place, its worker and the count.
    GameDataMgr& data = GameDataMgr::Instance();
    data.workshopData->AddWorker(TYPE);
    Record().unlockIndex = index + 1;
    spaceDatas[index].isUnlock = true;
    (data.*business.save)();
    data.SaveWorkshopData();

    SetUnLockState(index, true);
    CheckBusinessShow();
    data.taskScheduleData->CheckFinish(business.builtTask);
    DelayCall(kOpeningDelay, [this, index] { ShowOpening(index); });
}

void RoadsideCtrl::ShowOpening(int index) {
    GamePool& pool = GamePool::Instance();
    // None when the construction ended while the game was closed.
    if (const Ref<Node> dust = std::exchange(effectObj, nullptr)) pool.RecoveryEffect(dust);
    if (const Ref<Node> marker = spaceAddGo.at(index)) {
        const Ref<Node> confetti = pool.GetEffect("Buiding_Completed");
        confetti->SetPosition(marker->Position());
        DelayCall(kCelebrationTime, [confetti] { GamePool::Instance().RecoveryEffect(confetti); });
    }
    SoundMgr::PlaySound(Sound::Unlock01);
    SoundMgr::PlaySound(Sound::Button);
    // A waiting customer may take it at once, unless one that arrived meanwhile has.
    if (spaceDatas.at(index).CanUse()) EventMgr::Instance().DispatchEvent(business.freeEvent, index);
}

void RoadsideCtrl::UnlockSpace() {
    WorkSpaceBase::UnlockSpace();
    const Ref<CameraCtrl> camera = GameMgr::Instance().cameraCtrl;
    const Ref<Node> view = ViewPos();
    // Leaves before touch is switched off, since only the camera's arrival switches it on again.
    if (!camera || !view) return;
    camera->SetCanTouch(false);
    camera->MoveToBySmoothDamp(view->Position(),
                               {this,
                                [this, camera] {
                                    if (camera) camera->SetCanTouch(true);
                                    SoundMgr::PlaySound(Sound::Unlock01);
                                    DelayCall(kPresentationDelay, [this] {
                                        if (spaceAddGo[0]) spaceAddGo[0]->SetActive(false);
                                        // Set before the event, so that a listener looking for an
                                        // open place finds this one.
                                        spaceDatas[0].isUnlock = true;
                                        SetUnLockState(0, true);
                                        EventMgr::Instance().DispatchEvent(business.freeEvent, 0);
                                        PlayUnlockAnim(0);
                                        CheckBusinessShow();
                                    });
                                }},
                               kCameraSmoothing);
}

// Piles

void RoadsideCtrl::UpdataMoney(int index, std::int64_t count) {
    // Checked before the map is indexed, because indexing would add an entry for a place that does
    // not exist.
    if (index < 0 || index >= kPlaces) return;
    Ref<OtherSpaceMoney>& pile = WorkSpaceMoneys[index];
    if (!pile) pile = NewPile(index);
    pile->AddMoney(count);
}

// The map holds only places that have had a pile; a single pile of 300 at place 2 gives {0, 0,
// 300, 0}.
std::vector<std::int64_t> RoadsideCtrl::GetMoneyList() const {
    std::vector<std::int64_t> amounts(kPlaces);
    for (const auto& [index, pile] : WorkSpaceMoneys) {
        if (pile && index >= 0 && index < kPlaces) amounts[index] = pile->Money();
    }
    return amounts;
}

void RoadsideCtrl::SetMoney() {
    // Refers to the list inside the saved record, not to the temporary returned by Record(), so it
    // stays valid through the loop.
    const std::vector<std::int64_t>& saved = Record().spaceMoney;
    for (int i = 0; i < std::min<int>(kPlaces, std::ssize(saved)); ++i) {
        if (saved[i] <= 0) continue;
        // An earlier pile goes back to the pool first, or two would hang over one place.
        if (const Ref<OtherSpaceMoney> old = WorkSpaceMoneys[i]) GamePool::Instance().RecoveryUIItem(old);
        OtherSpaceMoney& pile = NewPile(i);
        pile.AddMoney(saved[i]);
        WorkSpaceMoneys[i] = pile;
    }
}

OtherSpaceMoney& RoadsideCtrl::NewPile(int index) {
    auto& pile = GamePool::Instance().GetUIItem("WorkSpaceMoney").GetOrAdd<OtherSpaceMoney>();
    // The place must have a "MoneyPos" child, because the result of MoneyTrans is dereferenced.
    pile.InitData(*MoneyTrans(index), TYPE, index);
    pile.onCollected = {this, &RoadsideCtrl::OnPileCollected};
    return pile;
}

// Saves after a collection, so that the record takes the pile's present amount through CopyStates.
void RoadsideCtrl::OnPileCollected() {
    (GameDataMgr::Instance().*business.save)();
}

}  // namespace game
