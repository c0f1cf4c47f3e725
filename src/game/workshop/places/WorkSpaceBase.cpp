/*
 * Runs all the places of one kind: their nodes and looks, the cars in them and their workers.
 * `InitScene` fills `parkingGo`, `spaceDatas` and `spaceAddGo` side by side, and the other methods
 * use one index, from 0, for all three. The unlock count in the saved workshop data decides which
 * places are built. An arrived car comes in through the kind's `arrivedEvent`, which leads to
 * `StartJob`, and a place that is free again goes out through its `freeEvent`.
 */
#include "game/workshop/places/WorkSpaceBase.h"

#include <fmt/format.h>

#include "engine/render/WorldText.h"
#include "game/data/GameDataMgr.h"
#include "game/data/tables/WorkshopTables.h"
#include "game/framework/events/EventMgr.h"
#include "game/framework/scene/GameMgr.h"
#include "game/framework/scene/SceneMgr.h"
#include "game/workshop/cars/CarCtrl.h"
#include "game/workshop/construction/Parking_OnClick.h"
#include "game/workshop/construction/WorkShop_OnClick.h"
#include "game/workshop/records/WorkshopData.h"
#include "game/workshop/workers/WorkerCtrl.h"
#include "game/workshop/workers/WorkerMgr.h"

namespace game {

namespace {

constexpr Seconds kFlashTime = 1;
/// The skill level at which a worker has all the machines of its place.
constexpr float kSkillForAllMachines = 30;

WorkshopData& Workshop() {
    return *GameDataMgr::Instance().workshopData;
}

}  // namespace

void WorkSpaceBase::OnCreate() {
    EventMgr::Instance().AddListener(EventName::UPDATE_SCENE, this, [this](const UpdateSceneData& data) {
        // The event goes to the workspaces of every kind, and each answers only for its own.
        if (data.TYPE == TYPE) UpdateScene(data);
    });
}

void WorkSpaceBase::OnBegin() {
    if (const Ref<Node> row = GetNode().Find("OnClick")) {
        WorkShop_OnClick& tap = row->GetOrAdd<WorkShop_OnClick>();
        if (TYPE == SERVICE_TYPE::TEST) tap.Init();
    }
    for (const Ref<Node>& place : parkingGo) place->GetOrAdd<Parking_OnClick>().Init(TYPE);
    // A construction whose countdown is still running is taken up again.
    if (GameDataMgr::Instance().GetUnlockCD(Kind().space) > 0) ResumeConstruction();
}

void WorkSpaceBase::InitScene() {
    const int built = UnlockCount();
    for (const Ref<Node>& place : GetNode().Children()) {
        // Only active children with an underscore in their name are places: "repair_2" is one,
        // "OnClick" is not. The index comes from the order of the children, not from the number in
        // the name.
        if (!place->IsActiveSelf() || place->name.find('_') == std::string::npos) continue;
        const int index = static_cast<int>(parkingGo.size());
        parkingGo.push_back(place);
        spaceDatas.emplace_back(index + 1, index < built);
        // A stop is its own marker: once built, the row behind it takes the taps.
        Node& marker = TYPE == SERVICE_TYPE::TEST ? *place : place->Child(0);
        // Only the first place that is not built has its marker on: with 2 built, that is index 2.
        marker.SetActive(index == built);
        spaceAddGo.emplace_back(marker);
        // Goes through the places in order, so that in the bays a worker's position in
        // `workerCtrls` is the index of his place.
        if (index < built) SetWorker(index);
    }
    sceneTs = GameMgr::Instance().sceneMgr->GetScene(
        fmt::format("Scenes/Building/WorkshopFloor/{}", Kind().spaceName));
    CheckShow();
    SetScene();

    // Comes last, so that a car can only arrive once the places have been collected.
    EventMgr::Instance().AddListener(Kind().arrivedEvent, this, &WorkSpaceBase::StartJob);
}

int WorkSpaceBase::UnlockCount() const {
    return Workshop().GetUnlockCount(TYPE);
}

Ref<Node> WorkSpaceBase::GetSpaceGo(int index) const {
    return index >= 0 && index < std::ssize(spaceAddGo) ? spaceAddGo[index] : nullptr;
}

// Cars

void WorkSpaceBase::SetLastCar() {
    const GameDataMgr& data = GameDataMgr::Instance();
    const std::vector<ParkingData>& saved = *data.spaceParking.*Kind().savedCars;
    // The save and the scene may differ in length, so only the places that both have are gone
    // through.
    for (int i = 0; i < std::min(std::ssize(saved), std::ssize(spaceDatas)); ++i) {
        const ParkingData& parked = saved[i];
        if (!parked.isUsed || parked.serviceDatas.empty() || !spaceDatas[i].isUnlock) continue;
        if (std::ranges::count(data.allCarModelNames, parked.carName) == 0) continue;

        // Paths are numbered from 1: repair bay 0 has "stop_repair_1_1". The last point of the
        // path is where the car stands.
        const Node& entry = *GameMgr::Instance().FindCarPath(fmt::format("{}{}", Kind().entryPath, i + 1));
        CarCtrl& car = GamePool::Instance().GetCar<CarCtrl>(parked.carName);
        car.currentPlace = parkingGo[i];
        car.GetNode().SetPosition(entry.Child(entry.ChildCount() - 1).Position());
        car.GetNode().SetEuler({0, Kind().carYaw, 0});
        // Has to come before `SetUsed`, which copies the car's services into the place.
        car.ResetService(parked.serviceDatas);
        SetUsed(i, car);
    }
}

void WorkSpaceBase::SetUsed(int index, const CarCtrl& car) {
    WorkSpaceData& place = spaceDatas.at(index);
    place.isUsed = true;
    place.targetCarName = car.GetNode().name;
    place.serviceDatas = car.AllServices();
}

void WorkSpaceBase::SetNotUsed(int index) {
    WorkSpaceData& place = spaceDatas.at(index);
    // Keeps the number and the unlock flag and puts every other field back to its default.
    place = {place.index, place.isUnlock};
    // If the worker has no room the place is free but stays unannounced, until `ContinueWork` does
    // it.
    if (WorkerHasRoom(index)) DispatchEvent(index);
}

void WorkSpaceBase::SetNotUsedAfter(int index, Seconds delay) {
    // The services go at once, but the place counts as used until the delay is over.
    spaceDatas.at(index).serviceDatas.clear();
    DelayCall(delay, [this, index] { SetNotUsed(index); });
}

void WorkSpaceBase::ContinueWork(int index) {
    // A place still in use is left to `SetNotUsed`, which announces it when the car is gone.
    if (!spaceDatas.at(index).isUsed) DispatchEvent(index);
}

int WorkSpaceBase::FirstUsablePlace() const {
    for (int i = 0; i < std::ssize(spaceDatas); ++i) {
        if (spaceDatas[i].CanUse() && WorkerHasRoom(i)) return i;
    }
    return -1;
}

bool WorkSpaceBase::WorkerHasRoom(int index) const {
    // Test stops pass because their testers belong to no single stop. A place without a worker
    // passes too, and that check also keeps the index in range for the last one.
    return TYPE == SERVICE_TYPE::TEST || index >= std::ssize(workerCtrls) || workerCtrls[index]->CanDoWork();
}

void WorkSpaceBase::DispatchEvent(int index) const {
    EventMgr::Instance().DispatchEvent(Kind().freeEvent, index);
}

// Workers

WorkerCtrl& WorkSpaceBase::Employ(int index) {
    WorkerCtrl& worker = WorkerMgr::Instance().GetWorker();
    // Workers are appended, so they have to be employed in the order of their indexes.
    workerCtrls.emplace_back(worker);
    worker.Init(TYPE, index, *this);
    return worker;
}

int WorkSpaceBase::GetWorkShopItem(int index) const {
    if (index >= UnlockCount()) return 0;
    const auto machines = std::ranges::count_if(UnlockGo(index).Children(), [](const Ref<Node>& part) {
        return part->name.starts_with("WorkshopItems");
    });
    const int skill = Workshop().GetWorker(TYPE, index)->skillIndex;
    // Rounds down: with 4 machines, skill 15 gives 60 / 30 = 2, and skill 20 gives 80 / 30, also
    // 2.
    return static_cast<int>(static_cast<float>(skill * machines) / kSkillForAllMachines);
}

// Looks

void WorkSpaceBase::SetScene() {
    for (int i = 0; i < std::ssize(parkingGo); ++i) SetScene(i);
}

void WorkSpaceBase::SetScene(int index) {
    if (index >= UnlockCount()) return;
    if (const Ref<Node> locked = LockGo(index)) locked->SetActive(false);
    Node& look = UnlockGo(index);
    look.SetActive(true);

    const int stars = Workshop().GetWorker(TYPE, index)->buildingLevel;
    for (int i = 0; i < look.ChildCount(); ++i) {
        Node& part = look.Child(i);
        // The wash looks go by position, so 2 stars show the second child alone. Elsewhere the
        // name decides, and children not called "Star_" stay as they are.
        if (TYPE == SERVICE_TYPE::WASH) {
            part.SetActive(i + 1 == stars);
        } else if (part.name.starts_with("Star_")) {
            part.SetActive(part.name == fmt::format("Star_{}", stars));
        }
    }
}

void WorkSpaceBase::CheckShow() {
    const int next = UnlockCount();
    for (int i = 0; i < std::ssize(parkingGo); ++i) {
        // Shows the built places, the next one and one more: with 2 built, the indexes 0 to 3.
        // Only index 2 has the level label.
        const bool shown = i <= next + 1;
        // A stop's node is its own marker, which `InitScene` has set already.
        if (TYPE != SERVICE_TYPE::TEST) parkingGo[i]->SetActive(shown);
        Node& look = sceneTs->Child(i);
        look.SetActive(shown);
        if (const Ref<Node> label = look.Find("Lock/3DText")) {
            label->SetActive(i == next);
            if (i == next) label->Get<WorldText>()->text = fmt::format("Lv.{}", LevelForNextPlace());
        }
    }
}

int WorkSpaceBase::LevelForNextPlace() const {
    // The first paint, performance or wash bay has its level in a table of its own. All other
    // cases use the workshop data.
    if (UnlockCount() == 0) {
        const auto& first = GameConfigDataBase::Require<ServiceUnlockConfig>(1);
        if (TYPE == SERVICE_TYPE::PAINT) return first.Paint;
        if (TYPE == SERVICE_TYPE::PERFORMANCE) return first.Performance;
        if (TYPE == SERVICE_TYPE::WASH) return first.Wash;
    }
    return Workshop().LevelUnlockWorker2(TYPE);
}

void WorkSpaceBase::ShowAdd(int index) {
    spaceAddGo.at(index)->SetActive(true);
    // Shows every place, also those that `CheckShow` keeps hidden.
    for (const Ref<Node>& place : parkingGo) place->SetActive(true);
}

Ref<Node> WorkSpaceBase::LockGo(int index) const {
    return sceneTs->Find(fmt::format("Parking_{}/Lock", index + 1));
}

Node& WorkSpaceBase::UnlockGo(int index) const {
    Node& look = sceneTs->At(fmt::format("Parking_{}", index + 1));
    if (const Ref<Node> own = look.Find("UnLock")) return *own;
    Node& copy = sceneTs->At("Parking_1/UnLock").Clone(look);
    // The name lets the next call find this copy instead of making another.
    copy.name = "UnLock";
    copy.SetLocalPosition(Vec3(0));
    return copy;
}

void WorkSpaceBase::UpdateScene(const UpdateSceneData& data) {
    // The listener is added before `InitScene` finds the scene, so an event may come while this is
    // still null.
    if (!sceneTs) return;
    const Ref<Node> light = sceneTs->Find(fmt::format("Parking_{}/UnLock/ShowLight", data.placeIndex + 1));
    if (!light) return;
    light->SetActive(true);
    DelayCall(kFlashTime, [light] { light->SetActive(false); });
}

}  // namespace game
