/*
 * Keeps a lift for each repair bay and carries the parked car on it. `StartJob` attaches the car,
 * `SetScene` finds the lift again when the bay's look changes, and every movement goes through
 * `MoveLift`. When a job is complete the lift goes down first, and only then is `REPAIR_ANIM_OVER`
 * sent.
 */
#include "game/workshop/places/CarRepairCtrl.h"

#include <fmt/format.h>

#include "game/data/GameDataMgr.h"
#include "game/framework/events/EventMgr.h"
#include "game/workshop/cars/CarCtrl.h"
#include "game/workshop/records/WorkshopData.h"

namespace game {

namespace {

constexpr Seconds kLiftTravel = 1;

}  // namespace

void CarRepairCtrl::OnCreate() {
    BayCtrl::OnCreate();
    EventMgr& events = EventMgr::Instance();
    events.AddListener(EventName::REPAIR_WORK_COMPLETE, this, &CarRepairCtrl::OnRepairWorkComplete);
    events.AddListener(EventName::REPAIR_ELEVATOR_STATE, this, &CarRepairCtrl::SetEleatorState);
}

void CarRepairCtrl::StartJob(CarCtrl& car) {
    BayCtrl::StartJob(car);
    Lift& lift = lifts[car.Place().index];
    lift.car = car;
    // Noted before the car is attached to the platform and moves with it.
    lift.parkedAt = car.GetNode().Position();
    car.SetParent(lift.platform);
}

void CarRepairCtrl::SetScene(int index) {
    if (index >= UnlockCount()) return;
    const int stars = GameDataMgr::Instance().workshopData->GetWorker(TYPE, index)->buildingLevel;
    const Ref<Node> machine = UnlockGo(index).Find(fmt::format("Star_{}/WorkshopItems_1", stars));
    const Ref<Node> platform = machine ? machine->Find("WorkshopItems_01_UD") : nullptr;

    // The car steps off first: hidden with the old lift, it would lose its timers and its effects.
    Lift& lift = lifts[index];
    // The last car stays in `lift.car` after it has left. Only one that still hangs on the old
    // platform changes over.
    const bool changesOver =
        lift.car && platform != lift.platform && lift.car->GetNode().Parent() == lift.platform;
    if (changesOver) lift.car->SetParent(nullptr);

    BayCtrl::SetScene(index);
    lift.platform = platform;
    lift.animator = machine ? machine->Get<Animator>() : nullptr;
    // The new star's animator knows nothing of the old one's state, so it is told whether the lift
    // is up.
    if (lift.animator) lift.animator->SetBool("UP", lift.isUp);

    if (changesOver) {
        lift.car->GetNode().SetPosition(lift.parkedAt);
        lift.car->SetParent(platform);
    }
}

void CarRepairCtrl::OnRepairWorkComplete(int index) {
    // The car is captured now, so the event names the one whose job is complete even if `lifts`
    // changes meanwhile.
    Down(index, {this, [car = lifts[index].car] {
                     if (car) EventMgr::Instance().DispatchEvent(EventName::REPAIR_ANIM_OVER, car);
                 }});
}

void CarRepairCtrl::MoveLift(int index, bool isUp, Action call) {
    Lift& lift = lifts[index];
    // Also drops the `call` of an earlier request that is still waiting.
    lift.travel.Stop();
    if (!lift.animator || lift.isUp == isUp) return call();
    lift.isUp = isUp;
    lift.animator->SetBool("UP", isUp);
    lift.travel = DelayCall(kLiftTravel, std::move(call));
}

}  // namespace game
