// The customer's side of the road car: what it orders, and how it enters a place, is served and leaves.

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "game/business/roadside/CanteenCtrl.h"
#include "game/business/roadside/GasStationCtrl.h"
#include "game/business/traffic/CarNPCCtrl.h"
#include "game/data/GameDataMgr.h"
#include "game/framework/pool/GamePool.h"
#include "game/framework/scene/GameMgr.h"
#include "game/workshop/cars/overlays/ServiceTypeUI.h"
#include "game/workshop/cars/overlays/WorkProgressUI.h"
#include "game/workshop/places/WorkSpaceMgr.h"
#include "game/workshop/records/WorkshopData.h"

namespace game {

namespace {

/// Every service takes this long, whatever the worker and the bonuses.
constexpr Seconds kServiceTime = 1;
constexpr Seconds kTurnTime = 0.15f;
/// After it sets off, the place is free for the next.
constexpr Seconds kFreeingDelay = 0.1f;
constexpr Vec3 kFacingCounter{0, 90, 0};

// Null for any other service, or while the workshop's places do not exist; callers must check.
Ref<RoadsideCtrl> BusinessOf(SERVICE_TYPE type) {
    const Ref<WorkSpaceMgr> places = WorkSpaceMgr::Existing();
    if (!places) return nullptr;
    if (type == SERVICE_TYPE::Gastation) return places->gasStationCtrl;
    if (type == SERVICE_TYPE::Canteen) return places->canteenCtrl;
    return nullptr;
}

// Places count from 0 but path names from 1: index 2 fills the pattern with 3. The pattern is
// known only at run time, hence fmt::runtime.
Ref<Node> Path(std::string_view pattern, int index) {
    return GameMgr::Instance().FindCarPath(fmt::format(fmt::runtime(pattern), index + 1));
}

void Recover(CarNPCCtrl& car) {
    GamePool::Instance().RecoveryObj(car.GetNode());
}

/// Into place `index` of the business, which it takes at once, so that no second customer is sent there.
void Enter(CarNPCCtrl& car, SERVICE_TYPE type, int index) {
    const Ref<RoadsideCtrl> business = BusinessOf(type);
    if (!business) return Recover(car);
    // The null test comes first because at() throws on an index outside the list. A place that is
    // missing or taken is swapped for the first usable one, so the customer may end up elsewhere
    // than asked.
    if (!business->PlaceTrans(index) || !business->spaceDatas.at(index).CanUse()) {
        index = business->FirstUsablePlace();
    }
    const Ref<Node> path = index >= 0 ? Path(business->Business().pathIn, index) : nullptr;
    if (!path) return Recover(car);

    // Type and place are set before the drive, since DoTask reads both on arrival to find the
    // business and the index.
    car.carType = type;
    car.isWaiting = false;
    car.currentPlace = business->PlaceTrans(index);
    business->SetPlaceUsed(index, car);
    car.Move({path}, {&car, [&car, type] {
                          // Out of the queue: it stops no one behind it now, as passing traffic does not.
                          car.ChangeCollsion(false);
                          car.SetServiece(type);
                          car.DoTask();
                      }});
}

/// Out of place `index` to the end of the road, and back to the pool there.
void Leave(CarNPCCtrl& car, SERVICE_TYPE type, int index) {
    car.HideServiceType();
    car.serviceDatas.clear();
    const Ref<RoadsideCtrl> business = BusinessOf(type);
    const Ref<Node> out = business ? Path(business->Business().pathOut, index) : nullptr;
    const Ref<Node> end = GameMgr::Instance().FindCarPath("right_end");
    // The index is captured by value because currentPlace, from which it was worked out, is
    // cleared here. The business is looked up afresh when the delay ends, as it may be gone by
    // then.
    car.DelayCall(kFreeingDelay, [&car, type, index] {
        car.currentPlace = nullptr;
        if (const Ref<RoadsideCtrl> places = BusinessOf(type); places && places->PlaceTrans(index)) {
            places->SetPlaceFree(index);
        }
    });
    if (!out || !end) return Recover(car);
    car.Move({out, end}, {&car, [&car] {
                              // Undoes the isIn that ResetService sets, before the car goes back
                              // to the pool.
                              car.spMove->isIn = false;
                              Recover(car);
                          }});
}

}  // namespace

// Draws the order from the items that the first worker has at a level other than 0. Levels {1, 0,
// 2, 1} give the menu {0, 2, 3}. Any other car type, or no worker, leaves the order empty.
void CarNPCCtrl::SetServiceType() {
    serviceDatas.clear();
    if (carType != SERVICE_TYPE::Canteen && carType != SERVICE_TYPE::Gastation) return;
    // Whichever place serves it, the first worker's items are the menu.
    const auto worker = GameDataMgr::Instance().workshopData->GetWorker(carType, 0);
    if (!worker) return;
    std::vector<int> menu;
    for (int item = 0; item < std::ssize(worker->skillItemLv); ++item) {
        if (worker->skillItemLv[item] != 0) menu.push_back(item);
    }

    // Never more than the menu holds, so the draws below cannot run out of items.
    const int count = std::min<int>(RoadsideKind::Of(carType).mostServices, std::ssize(menu));
    for (int i = 0; i < count; ++i) {
        // The upper bound has to be exclusive, as the result is dereferenced at once.
        const auto drawn = menu.begin() + Random::Range(0, static_cast<int>(menu.size()));
        serviceDatas.push_back(
            std::make_shared<ServiceData>(ServiceData{carType, *drawn, SERVICE_STATE::NOMAL}));
        // Taking the item out keeps an order free of duplicates: drawing offset 1 from {0, 2, 3}
        // orders item 2 and leaves {0, 3}.
        menu.erase(drawn);
    }
}

void CarNPCCtrl::MoveToGasStation(int index) {
    Enter(*this, SERVICE_TYPE::Gastation, index);
}

void CarNPCCtrl::MoveToCanteen(int index) {
    Enter(*this, SERVICE_TYPE::Canteen, index);
}

// Picks up a saved customer at its place, without the drive in. DoTask needs currentPlace, which
// is not set here, so it must be set beforehand. Any space other than CANTEEN is taken as the gas
// station.
void CarNPCCtrl::ResetService(const ServiceList& saved, WORK_SPACE type) {
    serviceDatas = saved;
    carType = type == WORK_SPACE::CANTEEN ? SERVICE_TYPE::Canteen : SERVICE_TYPE::Gastation;
    isWaiting = false;
    if (spMove) spMove->isIn = true;
    SetServiece(carType);
    DoTask();
}

void CarNPCCtrl::SetServiece(SERVICE_TYPE /*type*/) {
    // The strip is fetched once and kept; later calls only fill it again with the current order.
    if (!serviceTypeUI) {
        serviceTypeUI = GamePool::Instance().GetUIItemBy3DCanvas("ServiceTypeUI").GetOrAdd<ServiceTypeUI>();
    }
    serviceTypeUI->Init(GetNode(), serviceDatas);
}

// Serves one item per round: turn to the counter, run the progress bar, drop the item, then call
// itself again or leave. An order of three therefore makes three rounds, each with its own turn
// and bar.
void CarNPCCtrl::DoTask() {
    TweenRotation(GetNode(), kFacingCounter, kTurnTime)
        .OnComplete({this, [this] {
                         HideServiceType();
                         const Ref<RoadsideCtrl> business = BusinessOf(carType);
                         // A car without a place gets -1, which ends in the pool below.
                         const int index = currentPlace ? GetCurPlaceIndex(currentPlace->name) : -1;
                         const auto service = GetFirstService();
                         const auto worker = GameDataMgr::Instance().workshopData->GetWorker(carType, 0);
                         // With no valid place there is nothing to free, so the car goes straight
                         // to the pool. With a place but no item or worker it has to go through
                         // Leave, which frees the place for the next customer.
                         if (!business || !business->PlaceTrans(index)) return Recover(*this);
                         if (!service || !worker) return Leave(*this, carType, index);

                         WorkProgressUI& bar = WorkProgressUI::Take();
                         doWorkerProgressUI = bar;
                         bar.strip = serviceTypeUI;
                         bar.Init(worker, GetNode(),
                                  {this,
                                   [this, index] {
                                       // The reference is dropped before the next round, which
                                       // takes a bar of its own.
                                       doWorkerProgressUI = nullptr;
                                       // The served item must go first, or the check below would
                                       // find it again and the car would never leave.
                                       RemoveFirstService();
                                       if (GetFirstService()) return DoTask();
                                       Leave(*this, carType, index);
                                   }},
                                  business->Business().space, service, index, kServiceTime);
                     }});
}

// Marks the result on the item but keeps it in the list; DoTask's callback removes it afterwards.
// When every item has ended, only the strip is refreshed.
void CarNPCCtrl::ServiceResult(bool isDone) {
    // The one being served is the first that has not ended.
    const auto current = std::ranges::find(serviceDatas, SERVICE_STATE::NOMAL, &ServiceData::state);
    if (current != serviceDatas.end())
        (*current)->state = isDone ? SERVICE_STATE::SUCCESS : SERVICE_STATE::FAIL;
    if (serviceTypeUI) serviceTypeUI->ServiceResult();
}

// Null means that the order is finished, which DoTask takes as the sign to leave.
std::shared_ptr<ServiceData> CarNPCCtrl::GetFirstService() const {
    return serviceDatas.empty() ? nullptr : serviceDatas.front();
}

void CarNPCCtrl::RemoveFirstService() {
    if (!serviceDatas.empty()) serviceDatas.erase(serviceDatas.begin());
}

void CarNPCCtrl::HideServiceType() {
    if (serviceTypeUI) serviceTypeUI->HideType();
}

// Reads the number after the last underscore and makes it count from 0: "Place_12" builds 1, then
// 12, and gives 11. No underscore, nothing after it, or a character that is not a digit gives -1,
// and so does the number 0.
int CarNPCCtrl::GetCurPlaceIndex(std::string_view name) {
    const std::size_t underscore = name.rfind('_');
    if (underscore == std::string_view::npos || underscore + 1 == name.size()) return -1;
    int number = 0;
    for (const char digit : name.substr(underscore + 1)) {
        if (digit < '0' || digit > '9') return -1;
        number = number * 10 + (digit - '0');
    }
    return number - 1;
}

void CarNPCCtrl::MoveOutGasStation(int index) {
    Leave(*this, SERVICE_TYPE::Gastation, index);
}

void CarNPCCtrl::MoveOutCanteen(int index) {
    Leave(*this, SERVICE_TYPE::Canteen, index);
}

}  // namespace game
