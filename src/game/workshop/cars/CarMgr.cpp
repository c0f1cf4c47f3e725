/*
 * Brings customers onto the road at a measured pace and picks each car's next place. Tick asks for
 * cars by the clock, and CreateCar takes them from the pool and starts them towards the gate. From
 * there everything runs on events: an arrival, a finished job or a freed place calls a handler,
 * which moves the car on, queues it or sends it out. `waitStopCount` and `realCount` cover the
 * road before the stops and must fall together whenever a car leaves it. The queues hold cars that
 * still occupy their last place.
 */
#include "game/workshop/cars/CarMgr.h"

#include "game/data/GameDataMgr.h"
#include "game/data/tables/BusinessTables.h"
#include "game/framework/events/EventMgr.h"
#include "game/framework/scene/GameMgr.h"
#include "game/workshop/cars/CarCtrl.h"
#include "game/workshop/cars/ServiceRules.h"
#include "game/workshop/daynight/LightCtrl.h"
#include "game/workshop/places/CarStopCtrl.h"
#include "game/workshop/places/WorkSpaceMgr.h"
#include "game/workshop/records/WorkshopData.h"

namespace game {

namespace {

/// As many as the road holds between the tunnel and the gate.
constexpr int kMostOnTheirWay = 5;
constexpr float kNightSlowdown = 3;
constexpr Seconds kCatchUpGap = 0.6f;
constexpr Seconds kConvoyGap = 1;

/// Whether a car may drive from a place of the first kind to one of the second.
bool Leads(SERVICE_TYPE from, SERVICE_TYPE to) {
    const auto next = std::ranges::find(kBayOrder, to);
    // A kind that is no bay can't be driven to.
    if (next == std::end(kBayOrder)) return false;
    // Cars move only forward through the bay order. The same kind twice gives false, and so does a
    // start that is neither a test stop nor a bay, since its search ends past every entry.
    return from == SERVICE_TYPE::TEST || std::ranges::find(kBayOrder, from) < next;
}

}  // namespace

void CarMgr::OnCreate() {
    EventMgr& events = EventMgr::Instance();
    events.AddListener(EventName::CAR_ARRIVED_WAITSTOP, this, &CarMgr::OnCarArrivedWait);
    events.AddListener(EventName::NEW_CARSTOP, this, &CarMgr::OnNewCarstop);
    events.AddListener(EventName::CAR_LEAVE, this, &CarMgr::OnCarGaveUp);
    events.AddListener(EventName::TEST_COMPLETE, this, &CarMgr::SendOn);
    events.AddListener(EventName::REPAIR_ANIM_OVER, this, &CarMgr::CarLeaveRepair);
    for (const SERVICE_TYPE type : kBayOrder) {
        const PlaceKind& kind = PlaceKind::Of(type);
        events.AddListener(kind.completeEvent, this,
                           type == SERVICE_TYPE::REPAIR ? &CarMgr::CarLeaveRepair : &CarMgr::SendOn);
        events.AddListener(kind.freeEvent, this, [this, type](int index) { OnBayFree(type, index); });
    }
    StartTask(OpenRoad());
}

// Spawning

Task CarMgr::OpenRoad() {
    // Tick asks for no cars until two frames have passed.
    co_await NextFrame();
    co_await NextFrame();
    isStart = true;
}

void CarMgr::Tick() {
    const GameDataMgr& data = GameDataMgr::Instance();
    if (!isStart || !data.playerData->guideData.isStart) return;
    // The first car comes without any wait. CreateCar raises `realCount`, so this does not repeat
    // while that car is on its way.
    if (elapse == 0 && realCount == 0) CreateCar();
    elapse += Time::Delta();
    if (elapse < Interval()) return;
    // Makes the next call work out the interval afresh, with the billboard and the time of day as
    // they are then.
    interval = 0;

    // A request that found the road full is never made up for, so from then on this branch sets the pace.
    if (realCount < waitStopCount && realCount < kMostOnTheirWay) return RequestAfter(waitTime, kCatchUpGap);

    const TrafficFlowFromTime flow = data.TrafficFlow();
    // The limit itself still passes: with a `waitNum` of 3, a request is made at 3 waiting but not
    // at 4.
    if (waitStopCount > flow.waitNum) return;
    RequestAfter(nowTime, GameMgr::Instance().isAdSelfDriving ? kConvoyGap : flow.flowTime);
}

void CarMgr::RequestAfter(Seconds& timer, Seconds gap) {
    // Advances only in ticks that reach this call, so the gap comes on top of the interval.
    timer += Time::Delta();
    if (timer < gap) return;
    timer = 0;
    CreateCar();
}

Seconds CarMgr::Interval() {
    // 0 doubles as "not worked out yet", so an interval that really comes to 0 is computed again
    // on every call.
    if (interval != 0) return interval;
    const auto& billboards = GameConfigDataBase::GetConfigDatas<BillBoardConfig>();
    const std::size_t level = GameDataMgr::Instance().workshopData->indexBillBoard;
    // Levels past the end of the table use its last row, and the result does not fall below 0.
    // With a base of 10 and a billboard worth 4 the gap is 6 seconds, or 18 at night.
    interval =
        std::max(0.0f, GameDataMgr::carInterval - billboards[std::min(level, billboards.size() - 1)]->Time);
    const Ref<LightCtrl>& light = GameMgr::Instance().lightCtrl;
    if (light && light->GetNightState()) interval *= kNightSlowdown;
    return interval;
}

void CarMgr::CreateCar() {
    // Reset even when the road is full, so a request that is only counted also starts a new
    // interval.
    elapse = 0;
    ++waitStopCount;
    if (realCount >= kMostOnTheirWay) return;

    Node& model = GamePool::Instance().GetCar(ServiceRules::DrawModel());
    model.SetPosition(GameMgr::Instance().carWaypoint->At("start/Waypoint 0").Position());
    model.GetOrAdd<CarCtrl>().MoveToWaitStop();
    ++realCount;
}

// From the road to a stop

void CarMgr::OnCarArrivedWait(CarCtrl& car) {
    const int stop = WorkSpaceMgr::Instance().carStopCtrl->FirstUsablePlace();
    // A negative index means that no stop is usable.
    if (stop >= 0) return LetIn(car, stop);
    waitStopCar = car;
    car.WaitAtGate();
}

void CarMgr::OnNewCarstop(int index) {
    // The gate is emptied before the car moves, so that it can't be let in twice.
    if (waitStopCar) LetIn(*std::exchange(waitStopCar, nullptr), index);
}

void CarMgr::LetIn(CarCtrl& car, int index) {
    --waitStopCount;
    --realCount;
    car.MoveToStop(index);
}

void CarMgr::OnCarGaveUp() {
    waitStopCar = nullptr;
    // Without these two the lost car would go on taking up one of the five places on the road.
    --waitStopCount;
    --realCount;
}

// From place to place

void CarMgr::SendOn(CarCtrl& car) {
    const std::shared_ptr<ServiceData> next = car.GetFirstService();
    // Nothing left to do, or a next bay that lies behind the car in the bay order, both end the
    // visit.
    if (!next || !Leads(car.Place().type, next->serviceType)) return car.MoveOut();

    const int bay = WorkSpaceMgr::Instance().GetCtrl(next->serviceType)->FirstUsablePlace();
    if (bay >= 0) {
        car.MoveToBay(next->serviceType, bay);
    } else {
        // The car stays where it is and keeps that place occupied until OnBayFree calls it or its
        // patience ends.
        waitLists[next->serviceType].emplace_back(car);
    }
}

void CarMgr::CarLeaveRepair(CarCtrl& car) {
    // Job and lift may finish in either order; the second event releases the car, and any further
    // one is ignored.
    if (++car.leaveRepairCount != 2) return;
    car.SetParent(nullptr);
    SendOn(car);
}

void CarMgr::OnBayFree(SERVICE_TYPE type, int index) {
    std::deque<Ref<CarCtrl>>& waiting = waitLists[type];
    if (waiting.empty()) return;
    const Ref<CarCtrl> car = waiting.front();
    // Taken off the queue before it drives, because MoveToBay frees the old place and that can
    // bring another car into these queues.
    waiting.pop_front();
    car->MoveToBay(type, index);
}

void CarMgr::OnCarLeave(const CarCtrl& car) {
    for (auto& [type, waiting] : waitLists) {
        std::erase_if(waiting, [&](const Ref<CarCtrl>& queued) { return queued.Get() == &car; });
    }
}

}  // namespace game
