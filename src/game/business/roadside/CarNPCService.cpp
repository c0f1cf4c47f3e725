// The customer's side of the road car: what it orders, and how it enters a place, is served and leaves.

#include <fmt/format.h>

#include "game/business/traffic/CarNPCCtrl.h"
#include "game/framework/events/EventMgr.h"
#include "game/framework/pool/GamePool.h"
#include "game/framework/scene/GameMgr.h"
#include "game/workshop/places/WorkSpaceBase.h"
#include "game/workshop/places/WorkSpaceMgr.h"

namespace game {

namespace {

Ref<WorkSpaceBase> Places(SERVICE_TYPE business) {
    const Ref<WorkSpaceMgr> places = WorkSpaceMgr::Existing();
    return places ? places->GetCtrl(business) : nullptr;
}

std::string_view PathWord(SERVICE_TYPE business) {
    return business == SERVICE_TYPE::Canteen ? "conteen" : "gas";
}

const Event<int>& FreeEvent(SERVICE_TYPE business) {
    return business == SERVICE_TYPE::Canteen ? EventName::NEW_CANTEEN : EventName::NEW_GASSTATION;
}

}  // namespace

// TODO(business): the services: the order from the first worker's items, the icons, a bar a service, the pay
void CarNPCCtrl::SetServiceType() {
    serviceDatas.clear();
}

void CarNPCCtrl::ResetService(const ServiceList& saved, WORK_SPACE /*type*/) {
    serviceDatas = saved;
}

void CarNPCCtrl::SetServiece(SERVICE_TYPE /*type*/) {}

void CarNPCCtrl::DoTask() {}

void CarNPCCtrl::ServiceResult(bool /*isDone*/) {}

std::shared_ptr<ServiceData> CarNPCCtrl::GetFirstService() const {
    return serviceDatas.empty() ? nullptr : serviceDatas.front();
}

void CarNPCCtrl::RemoveFirstService() {
    if (!serviceDatas.empty()) serviceDatas.erase(serviceDatas.begin());
}

void CarNPCCtrl::HideServiceType() {}

int CarNPCCtrl::GetCurPlaceIndex(std::string_view name) {
    const std::size_t underscore = name.rfind('_');
    if (underscore == std::string_view::npos) return -1;
    int number = 0;
    for (const char digit : name.substr(underscore + 1)) {
        if (digit < '0' || digit > '9') return -1;
        number = number * 10 + (digit - '0');
    }
    return number - 1;
}

void CarNPCCtrl::MoveToGasStation(int index) {
    carType = SERVICE_TYPE::Gastation;
    MoveToCanteen(index);
}

void CarNPCCtrl::MoveToCanteen(int index) {
    const SERVICE_TYPE business = carType;
    const Ref<WorkSpaceBase> places = Places(business);
    if (!places || index < 0 || index >= static_cast<int>(places->spaceDatas.size())) {
        return GamePool::Instance().RecoveryObj(GetNode());
    }
    // Taken at once, so that no second customer is sent to it.
    WorkSpaceData& space = places->spaceDatas[static_cast<std::size_t>(index)];
    space.isUsed = true;
    space.targetCarName = GetNode().name;
    currentPlace = places->parkingGo.at(static_cast<std::size_t>(index));
    const std::string path = fmt::format("{}_{}_in", PathWord(business), index + 1);
    Move({GameMgr::Instance().FindCarPath(path)},
         {this, [this, business, index] {
              business == SERVICE_TYPE::Canteen ? MoveOutCanteen(index) : MoveOutGasStation(index);
          }});
}

void CarNPCCtrl::MoveOutGasStation(int index) {
    MoveOutCanteen(index);
}

void CarNPCCtrl::MoveOutCanteen(int index) {
    const SERVICE_TYPE business = carType;
    const GameMgr& game = GameMgr::Instance();
    const std::string path = fmt::format("{}_{}_out", PathWord(business), index + 1);
    Move({game.FindCarPath(path), game.FindCarPath("right_end")},
         {this, [this] {
              spMove->isIn = false;
              GamePool::Instance().RecoveryObj(GetNode());
          }});
    DelayCall(0.1f, [this, business, index] {
        currentPlace = nullptr;
        const Ref<WorkSpaceBase> places = Places(business);
        if (!places || index < 0 || index >= static_cast<int>(places->spaceDatas.size())) return;
        WorkSpaceData& space = places->spaceDatas[static_cast<std::size_t>(index)];
        space.isUsed = false;
        space.targetCarName.clear();
        EventMgr::Instance().DispatchEvent(FreeEvent(business), index);
    });
}

}  // namespace game
