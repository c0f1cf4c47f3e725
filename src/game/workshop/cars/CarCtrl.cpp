/*
 * Drives one customer's car along named waypoint paths and keeps the state of its services. Every
 * trip goes through Move, which sets the destination as the current place, stops the patience
 * timer and hides the icons; arrival then parks the car, raises an event or returns it to the
 * pool. `CarMgr` listens to those events and answers with the next trip. `serviceDatas` shrinks as
 * work is finished, while `allServices` keeps the full list with results for the icons and the
 * save. `isPerfect` gathers refusals and lost patience until MoveOut turns it into a face and a
 * report.
 */
#include "game/workshop/cars/CarCtrl.h"

#include <fmt/format.h>

#include "engine/physics/BoxCollider.h"
#include "game/data/GameDataMgr.h"
#include "game/data/MissionReports.h"
#include "game/framework/motion/BodyCollision.h"
#include "game/framework/motion/HeadCollision.h"
#include "game/framework/scene/GameMgr.h"
#include "game/missions/records/TaskScheduleData.h"
#include "game/services/ads/AdData.h"
#include "game/workshop/buffs/BuffMgr.h"
#include "game/workshop/cars/CarMgr.h"
#include "game/workshop/cars/overlays/CarExpression.h"
#include "game/workshop/cars/overlays/ServiceTypeUI.h"
#include "game/workshop/places/WorkSpaceBase.h"
#include "game/workshop/places/WorkSpaceMgr.h"

namespace game {

namespace {

constexpr Seconds kPatienceAtGate = 999;
constexpr Seconds kPatienceInPlace = 180;
constexpr Seconds kTimeToClearBay = 0.1f;
constexpr Seconds kFaceDelay = 0.2f;
/// Lets the whole workshop be built before a restored car speaks up.
constexpr Seconds kRestoreDelay = 0.1f;

bool IsTutorialOver() {
    return GameDataMgr::Instance().playerData->guideData.isStart;
}

Ref<Node> FindPath(std::string_view name) {
    return GameMgr::Instance().carWaypoint->At(name);
}

WorkSpaceBase& PlacesOf(SERVICE_TYPE type) {
    return *WorkSpaceMgr::Instance().GetCtrl(type);
}

void ReportPerfectService() {
    MissionReports& missions = MissionReports::Instance();
    missions.AddMilepost("1");
    missions.AddMilepost("5");
    missions.TaskRewardTiaoZhan("1");
    missions.AddAssistant("147");
    missions.AddAssistant("148");
}

}  // namespace

void CarCtrl::OnCreate() {
    CarBase::OnCreate();
    parent = GetNode().Parent();

    Node& head = GetNode().At("headTrigger");
    head.SetActive(true);
    head.GetOrAdd<HeadCollision>();
    Node& body = GetNode().At("bodyTrigger");
    body.SetActive(true);
    BodyCollision& contacts = body.GetOrAdd<BodyCollision>();
    contacts.SetEnabled(true);
    contacts.Init({this, &CarCtrl::TriggerEnter});

    // During the tutorial the car keeps its paint and draws no services here; SetCarEffect gives
    // it fixed damage instead.
    if (!IsTutorialOver()) return;
    Repaint();
    SetServiceType();
}

PlaceAddress CarCtrl::Place() const {
    // The address is read from the name of the place's node, so those names must stay in the form
    // that Parse expects.
    return currentPlace ? PlaceAddress::Parse(currentPlace->name) : PlaceAddress{};
}

// Driving

void CarCtrl::Move(const PathData& pathData) {
    isReadyLeave = false;
    // From here on Place() tells the destination, no longer the origin. A caller that needs the
    // place being left has to read it before calling Move.
    currentPlace = pathData.placeGo;
    // The bonus is a fraction on top of the car's own speed: at speed 5 with a bonus of 0.2 and an
    // ad factor of 1, the trip runs at 6.
    BaseCar::Move(pathData, speed * (1 + BuffMgr::Instance().diamondMoveSpeed) *
                                GameDataMgr::Instance().adData->SpeedFactor());
    SetWaiting(false);
    HideServiceType();
}

void CarCtrl::MoveToWaitStop() {
    Move({{FindPath("start")}, nullptr, {this, [this] { Raise(EventName::CAR_ARRIVED_WAITSTOP); }}});
}

void CarCtrl::WaitAtGate() {
    isReadyLeave = true;
    // Any later trip stops this timer through SetWaiting, so a car that gets a stop in time does
    // not give up.
    patience = DelayCall(kPatienceAtGate, [this] { GiveUpAtGate(); });
}

void CarCtrl::GiveUpAtGate() {
    DriveOff({});
    Raise(EventName::CAR_LEAVE);
    CarExpression::Take().ShowCarExpression(GetNode(), ExpressionType::LEAVE);
}

void CarCtrl::MoveToStop(int index) {
    WorkSpaceBase& stops = PlacesOf(SERVICE_TYPE::TEST);
    // Reserved before the drive starts, so that no other car is given this stop while this one is
    // still on its way.
    stops.SetUsed(index, *this);
    // Indices count from 0 and path names from 1: index 0 drives along "stop_in_1".
    Move({{FindPath(fmt::format("stop_in_{}", index + 1))}, stops.parkingGo[index], {this, &CarCtrl::Park}});
}

void CarCtrl::MoveToBay(SERVICE_TYPE type, int index) {
    // Read before Move replaces the current place; both the path name and the place to free depend
    // on it.
    const PlaceAddress from = Place();
    WorkSpaceBase& bays = PlacesOf(type);
    bays.SetUsed(index, *this);
    // The name joins both kinds and both numbers, counted from 1. From place number 2 to bay index
    // 0 it ends in "_2_1", so each such pair needs its own path among the waypoints.
    const Ref<Node> path =
        FindPath(fmt::format("{}_{}_{}_{}", from.Kind().word, bays.Kind().word, from.Number(), index + 1));
    Move({{path}, bays.parkingGo[index], {this, &CarCtrl::Park}});
    for (const std::string& id : bays.Kind().missions) MissionReports::Instance().AddMission(id);

    // Last, since freeing a place sends other cars on their way.
    if (type == SERVICE_TYPE::REPAIR) {
        // The old place is free at once when the car heads for a repair bay; otherwise
        // kTimeToClearBay passes first.
        PlacesOf(from.type).SetNotUsed(from.index);
    } else {
        PlacesOf(from.type).SetNotUsedAfter(from.index, kTimeToClearBay);
    }
}

void CarCtrl::Park() {
    // Move has already made the destination the current place, so this is the kind of place just
    // reached. At a test stop the car loses its purchase mark and no patience runs yet; in a bay
    // it starts to wait for a worker.
    const PlaceKind& kind = Place().Kind();
    GetNode().SetEuler({0, kind.carYaw, 0});
    if (kind.type == SERVICE_TYPE::TEST) {
        RecoveryMark();
        spMove->isIn = true;
    } else {
        WaitForService();
    }
    Raise(kind.arrivedEvent);
}

void CarCtrl::MoveOut() {
    // Kept because DriveOff drives to no place, after which Place() gives kind `NONE`. A car
    // without a place skips the checkout path and has nothing to free.
    const PlaceAddress from = Place();
    const bool isInPlace = from.type != SERVICE_TYPE::NONE;
    std::vector<Ref<Node>> paths;
    if (isInPlace) paths.push_back(FindPath(fmt::format("{}_checkout_{}", from.Kind().word, from.Number())));
    paths.push_back(FindPath("checkout_end_1"));
    DriveOff(std::move(paths));
    // A car that lost patience may still be queued for a bay, and would be called back from the
    // road if it stayed there.
    GameMgr::Instance().carMgr->OnCarLeave(*this);

    // The face reads `isPerfect` when the delay ends, the report below reads it now.
    DelayCall(kFaceDelay, [this] {
        CarExpression::Take().ShowCarExpression(
            GetNode(), isPerfect ? ExpressionType::PERFECT : ExpressionType::UNREPAIR);
    });
    if (isPerfect) ReportPerfectService();
    if (isInPlace) PlacesOf(from.type).SetNotUsed(from.index);
}

void CarCtrl::DriveOff(std::vector<Ref<Node>> paths) {
    // Every way out finishes on "end", where the car goes back to the pool; the given paths come
    // before it and may be none.
    paths.push_back(FindPath("end"));
    Move({std::move(paths), nullptr, {this, [this] {
                                          GamePool::Instance().RecoveryObj(Ref<Component>(this));
                                      }}});
}

void CarCtrl::TriggerEnter(BoxCollider& other) {
    if (other.GetNode().tag != "Out") return;
    GetNode().At<HeadCollision>("headTrigger").StopForce();
    MissionReports::Instance().AddMissions({"2", "5", "14"});
    GameDataMgr::Instance().taskScheduleData->CheckFinish(TASK_TYPE::qichefuwu);
}

void CarCtrl::SetParent(Ref<Node> platform) {
    // Keeping the world pose stops the car from jumping when it changes parents.
    GetNode().SetParent(platform ? platform : parent, Keep::WorldPose);
}

void CarCtrl::Raise(const Event<Ref<CarCtrl>>& event) {
    EventMgr::Instance().DispatchEvent(event, this);
}

// Services

void CarCtrl::SetWaiting(bool waiting) {
    isWaiting = waiting;
    // The old timer goes first, so each call starts the full wait again and `false` simply cancels
    // it. In the tutorial a car waits without limit.
    patience.Stop();
    if (!waiting || !IsTutorialOver()) return;
    patience = DelayCall(kPatienceInPlace, [this] {
        // Cleared before MoveOut, which would otherwise report a perfect service for a car that
        // nobody served.
        isPerfect = false;
        MoveOut();
    });
}

void CarCtrl::SetService() {
    SetWaiting(true);
    serviceTypeUI = GamePool::Instance().GetUIItem("ServiceTypeUI").GetOrAdd<ServiceTypeUI>();
    // Both lists share the same service records, so a state set through one shows in the other,
    // while removing from `serviceDatas` leaves this list whole.
    allServices = serviceDatas;
    serviceTypeUI->Init(GetNode(), allServices);
}

void CarCtrl::WaitForService() {
    SetWaiting(true);
    if (serviceTypeUI) serviceTypeUI->ShowServiceType();
}

void CarCtrl::HideServiceType() {
    if (serviceTypeUI) serviceTypeUI->HideType();
}

void CarCtrl::ServiceResult(bool isDone) {
    // One refusal spoils the whole visit, and later successes do not restore it.
    if (!isDone) isPerfect = false;
    // The one being worked on is the first that has not ended: they are done in their order.
    const auto current = std::ranges::find(allServices, SERVICE_STATE::NOMAL, &ServiceData::state);
    if (current == allServices.end()) return;
    (*current)->state = isDone ? SERVICE_STATE::SUCCESS : SERVICE_STATE::FAIL;
    if (serviceTypeUI) serviceTypeUI->ServiceResult();
}

std::shared_ptr<ServiceData> CarCtrl::GetFirstService() const {
    return serviceDatas.empty() ? nullptr : serviceDatas.front();
}

void CarCtrl::RemoveFirstService() {
    if (!serviceDatas.empty()) serviceDatas.erase(serviceDatas.begin());
}

const ServiceList& CarCtrl::AllServices() const {
    return allServices.empty() ? serviceDatas : allServices;
}

void CarCtrl::ResetService(const ServiceList& saved) {
    const PlaceKind& kind = Place().Kind();
    // The first service speaks for all of them, so the saved list must hold at least one.
    // `currentPlace` must be set before this call too.
    const bool isTested = saved.front()->state != SERVICE_STATE::UNCHECK;
    serviceDatas = saved;
    spMove->isIn = true;
    if (isTested) {
        // Only open services stay to be done. From SUCCESS, FAIL and NOMAL one is left here,
        // `allServices` keeps all three, and the FAIL makes `isPerfect` false.
        std::erase_if(serviceDatas,
                      [](const auto& service) { return service->state != SERVICE_STATE::NOMAL; });
        isPerfect = std::ranges::count(saved, SERVICE_STATE::FAIL, &ServiceData::state) == 0;
        serviceTypeUI = GamePool::Instance().GetUIItemBy3DCanvas("ServiceTypeUI").GetOrAdd<ServiceTypeUI>();
        allServices = saved;
        serviceTypeUI->Init(GetNode(), allServices);
    }

    // At a test stop the work is done once the services are checked. In a bay it is done when no
    // open service of that bay's kind is left: a car in a wash bay with only a repair open counts
    // as done, with a wash open it does not.
    const bool isDoneHere =
        kind.type == SERVICE_TYPE::TEST
            ? isTested
            : !isTested || std::ranges::count(serviceDatas, kind.type, &ServiceData::serviceType) == 0;
    SetWaiting(isDoneHere);
    DelayCall(kRestoreDelay, [this, &kind, isDoneHere] {
        Raise(isDoneHere ? kind.completeEvent : kind.arrivedEvent);
        // `CarMgr` lets a car off the lift only at the second event, so a restored one that is
        // done needs both raised here.
        if (isDoneHere && kind.type == SERVICE_TYPE::REPAIR) Raise(EventName::REPAIR_ANIM_OVER);
    });
}

}  // namespace game
