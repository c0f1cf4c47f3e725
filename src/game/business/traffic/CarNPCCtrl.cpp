#include "game/business/traffic/CarNPCCtrl.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/physics/BoxCollider.h"
#include "game/business/traffic/CarNPCMgr.h"
#include "game/framework/events/EventMgr.h"
#include "game/framework/motion/BodyCollision.h"
#include "game/framework/motion/HeadCollision.h"
#include "game/framework/pool/GamePool.h"
#include "game/framework/scene/GameMgr.h"
#include "game/workshop/cars/overlays/ServiceTypeUI.h"

namespace game {

void CarNPCCtrl::OnCreate() {
    BaseCar::OnCreate();
    // Only the used-car trade's passing car carries a purchase mark.
    canNotAnyMark = true;
    // A pooled car keeps the triggers that its last controller switched on.
    ChangeCollsion(false);
}

void CarNPCCtrl::ChangeCollsion(bool state) {
    Node& car = GetNode();
    if (const Ref<Node> head = car.Find("headTrigger")) {
        if (state) {
            head->GetOrAdd<HeadCollision>();
            // A car that forced its way through a queue has its nose off.
            if (const Ref<BoxCollider> nose = head->Get<BoxCollider>()) nose->SetEnabled(true);
        }
        head->SetActive(state);
    }
    if (const Ref<Node> body = car.Find("bodyTrigger")) {
        if (const Ref<BodyCollision> relay = body->Get<BodyCollision>()) relay->SetEnabled(state);
        // Nothing meets a car on a passing lane, so its body is off as well, and costs no contact tests.
        body->SetActive(state);
    }
}

void CarNPCCtrl::Init(int type) {
    const GameMgr& game = GameMgr::Instance();
    std::vector<Ref<Node>> paths;
    if (type == kThroughTraffic) {
        paths = {game.FindCarPath("left_start"), game.FindCarPath("right_end")};
    } else {
        paths = {game.FindCarPath(fmt::format("car_npc_{}", type))};
    }
    ChangeSpeed(speed);
    Move(paths, {this, [this] {
                     spMove->isIn = false;
                     GamePool::Instance().RecoveryObj(GetNode());
                 }});
}

void CarNPCCtrl::Move(const std::vector<Ref<Node>>& paths, Action call, bool isReverse) {
    if (paths.empty() ||
        !std::ranges::all_of(paths, [](const Ref<Node>& path) { return static_cast<bool>(path); })) {
        // A map without this road: the car has nowhere to go.
        return GamePool::Instance().RecoveryObj(GetNode());
    }
    if (const Node& first = *paths.front(); first.ChildCount() > 0)
        GetNode().SetPosition(first.Child(0).Position());
    spMove->CreateRoadPath(paths, std::move(call), isReverse);
}

void CarNPCCtrl::ChangeSpeed(float value) {
    spMove->ChangeSpeed(value);
}

void CarNPCCtrl::MoveToCannteenWaitPoint() {
    ToWaitPoint("start_c", EventName::CAR_ARRIVED_CANTEEN);
}

void CarNPCCtrl::MoveToGasStationWaitPoint() {
    ChangeSpeed(speed);
    ToWaitPoint("start_g", EventName::CAR_ARRIVED_GASSTATION);
}

void CarNPCCtrl::ToWaitPoint(std::string_view waitPath, const Event<Ref<CarNPCCtrl>>& arrived) {
    ChangeCollsion(true);
    const GameMgr& game = GameMgr::Instance();
    Move({game.FindCarPath("left_start"), game.FindCarPath(waitPath)},
         {this, [this, arrived] {
              // Waiting before it is told: the manager may send it in at once, which ends the wait.
              isWaiting = true;
              spMove->isIn = true;
              EventMgr::Instance().DispatchEvent(arrived, Ref<CarNPCCtrl>(this));
          }});
}

void CarNPCCtrl::OnRecovery() {
    BaseCar::OnRecovery();
    GamePool& pool = GamePool::Instance();
    pool.Recovery3DUIItem(std::exchange(serviceTypeUI, nullptr));
    if (const Ref<CarNPCMgr> traffic = CarNPCMgr::Existing()) traffic->RemoveCar(*this);
}

}  // namespace game
