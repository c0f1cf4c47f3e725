/*
 * Counts down random gaps, puts a batch of cars on the road after each one, and steers canteen and
 * gas station customers into free places. A batch passes through SpecialCarMgr's list before its
 * cars are taken from the pool. Customers stand in one list per business with a count beside it,
 * and give up their turn in SendIn, on arrival at the wait point or when a new place is announced,
 * or in RemoveCar. The events registered in AddEvent bring arrivals, new places, completions and
 * payments back here.
 */
#include "game/business/traffic/CarNPCMgr.h"

#include "engine/input/Input.h"
#include "game/business/roadside/CanteenCtrl.h"
#include "game/business/roadside/CanteenData.h"
#include "game/business/roadside/GasStationCtrl.h"
#include "game/business/roadside/GasStationData.h"
#include "game/business/traffic/CarNPCCtrl.h"
#include "game/business/traffic/SpecialCarMgr.h"
#include "game/data/GameDataMgr.h"
#include "game/framework/events/EventMgr.h"
#include "game/framework/launch/GameLaunch.h"
#include "game/framework/pool/GamePool.h"
#include "game/usedcar/building/UsedCarCtrl.h"
#include "game/workshop/places/WorkSpaceBase.h"
#include "game/workshop/places/WorkSpaceMgr.h"

namespace game {

namespace {

using enum SERVICE_TYPE;

// Puts the gas customer behind the canteen customer of the same batch, which sets off at once.
constexpr Seconds kGasCustomerDelay = 1.5f;
constexpr Seconds kSecondUsedCarDelay = 0.5f;
constexpr Seconds kThirdUsedCarDelay = 0.8f;
constexpr Key kDebugMoneyKey{'k'};
constexpr std::int64_t kDebugMoney = 10;

}  // namespace

void CarNPCMgr::OnCreate() {
    // An object that fails to become the instance returns before AddEvent, so it never starts
    // listening.
    if (!BecomeInstance()) return GetNode().Destroy();
    // Zero makes the first Tick ask for a batch straight away instead of waiting out a gap.
    dt = 0;
    AddEvent();
}

void CarNPCMgr::AddEvent() {
    EventMgr& events = EventMgr::Instance();
    events.AddListener(EventName::CAR_ARRIVED_CANTEEN, this, &CarNPCMgr::OnCarArrivedWait_Canteen);
    events.AddListener(EventName::CAR_ARRIVED_GASSTATION, this, &CarNPCMgr::OnCarArriveWait_GasStattion);
    events.AddListener(EventName::NEW_CANTEEN, this, &CarNPCMgr::OnNewCanteen);
    events.AddListener(EventName::NEW_GASSTATION, this, &CarNPCMgr::OnNewGasStation);
    events.AddListener(EventName::CANTEEN_COMPLETE, this, &CarNPCMgr::OnCanteenComplete);
    events.AddListener(EventName::GASSTATION_COMPLETE, this, &CarNPCMgr::OnGasStationComplete);
    events.AddListener(EventName::UPDATA_MONEYDATA, this, &CarNPCMgr::UpdateMoney);
}

void CarNPCMgr::OnDispose() {
    EventMgr::Instance().RemoveListeners(this);
}

void CarNPCMgr::Tick() {
    dt -= Time::Delta();
    if (dt <= 0) {
        // The new gap replaces what is left of dt, so an overshoot is not carried over: 0.01 less
        // a frame of 0.03 gives -0.02, and the next gap still starts at its full drawn length.
        dt = chance.Range(kShortestGap, kLongestGap);
        CreateCarNpc();
    }
    // A developer's aid: money into the second canteen seat's pile.
    if (GameLaunch::Instance().isDebug && Input::Current().KeyPressed(kDebugMoneyKey)) {
        // Sent as an event, so it takes the same road as other payments and ends in UpdateMoney;
        // place indexes count from zero.
        EventMgr::Instance().DispatchEvent(
            EventName::UPDATA_MONEYDATA,
            UpdateMoneyData{
                .moneyCount = kDebugMoney, .targetPlaceIndex = 1, .targeType = WORK_SPACE::CANTEEN});
    }
}

// The batches

void CarNPCMgr::CreateCarNpc() {
    if (const Ref<SpecialCarMgr> queue = SpecialCarMgr::Existing()) {
        // The batch is built only when its turn comes, so the tutorial flag and the queue limits
        // are read then and not now.
        queue->AddCarAction({this, [this] { CreateBatch(); }});
    }
}

void CarNPCMgr::CreateBatch() {
    if (!isUsedcarChatGuide) {
        CarNPCCtrl& lane1 = TakeCar();
        lane1.Init(1);
        // Lane 1 cars are listed so that OnUsedcarChatGuide can take them off the road; the lane 2
        // car is not tracked.
        carNPCCtrls.emplace_back(&lane1);
    }
    TakeCar().Init(2);
    // Must run before CreateNpc, which looks at the counts: a canteen customer that raises the
    // count from 4 to 5 here makes the business full for this same batch.
    CreateSupplyCar();
    CreateNpc();
}

const std::string& CarNPCMgr::AnyModel() {
    const std::vector<std::string>& models = GameDataMgr::Instance().carNames;
    // The catalogue must hold at least one name, since at() throws for an index outside it.
    return models.at(static_cast<std::size_t>(chance.Range(0, static_cast<int>(models.size()))));
}

CarNPCCtrl& CarNPCMgr::TakeCar() {
    return GamePool::Instance().GetCar<CarNPCCtrl>(AnyModel());
}

void CarNPCMgr::CreateSupplyCar() {
    // With 4 customers counted a fifth is still let in; with 5 the business is passed over until
    // one gives up its turn.
    if (Places(Canteen) && waitCanteenCarCount < kMostWaiting && HasBuiltPlace(Canteen)) {
        CarNPCCtrl& car = TakeCar();
        canteenCtrls.emplace_back(&car);
        car.carType = Canteen;
        // OnNewPlace reads this flag and leaves a car alone while it is still driving to the wait
        // point.
        car.isWaiting = false;
        car.SetServiceType();
        car.MoveToCannteenWaitPoint();
        // The sum comes out right even if RemoveCar runs within the move above: 0 goes to -1 there
        // and back to 0 here.
        ++waitCanteenCarCount;
    }
    if (Places(Gastation) && waitGasCarCount < kMostWaiting && HasBuiltPlace(Gastation)) {
        // Counted at once, so that the next batch within the delay sees it.
        ++waitGasCarCount;
        // Until this runs the count is ahead of the list, so limits must be checked against the
        // count and not the list's size.
        DelayCall(kGasCustomerDelay, [this] {
            CarNPCCtrl& car = TakeCar();
            // Listed before it drives, so that a car that finds no road frees its turn as it goes back.
            gasCtrls.emplace_back(&car);
            car.carType = Gastation;
            car.isWaiting = false;
            car.SetServiceType();
            car.MoveToGasStationWaitPoint();
        });
    }
}

void CarNPCMgr::CreateNpc() {
    const auto passBy = [this] {
        UsedCarCtrl& car = GamePool::Instance().GetCar<UsedCarCtrl>(AnyModel());
        car.InitNPCCar();
    };
    const bool canteen = HasBuiltPlace(Canteen);
    const bool gas = HasBuiltPlace(Gastation);
    if (!canteen && !gas) passBy();
    // Needs one business full and the other not built. With 5 at the canteen and 3 at a built gas
    // station, none of the three cases holds and no extra car passes.
    if ((IsFull(Canteen) && !gas) || (IsFull(Gastation) && !canteen)) DelayCall(kSecondUsedCarDelay, passBy);
    if (IsFull(Canteen) && IsFull(Gastation)) DelayCall(kThirdUsedCarDelay, passBy);
}

bool CarNPCMgr::IsFull(SERVICE_TYPE business) const {
    return WaitingCount(business) >= kMostWaiting;
}

bool CarNPCMgr::HasBuiltPlace(SERVICE_TYPE business) const {
    const GameDataMgr& data = GameDataMgr::Instance();
    // Whatever is not Canteen is read as the gas station, so callers must pass one of these two.
    return (business == Canteen ? data.canteenData->unlockIndex : data.gasStationData->unlockIndex) > 0;
}

// Into the places

Ref<WorkSpaceBase> CarNPCMgr::Places(SERVICE_TYPE business) {
    const Ref<WorkSpaceMgr> places = WorkSpaceMgr::Existing();
    return places ? places->GetCtrl(business) : nullptr;
}

CarNPCMgr::Queue CarNPCMgr::QueueOf(SERVICE_TYPE business) {
    // The Queue holds references, so erasing cars or changing the count through it changes the
    // manager's own members, even when the Queue itself is const.
    return business == Canteen ? Queue{canteenCtrls, waitCanteenCarCount} : Queue{gasCtrls, waitGasCarCount};
}

const std::vector<Ref<CarNPCCtrl>>& CarNPCMgr::WaitingCars(SERVICE_TYPE business) const {
    return business == Canteen ? canteenCtrls : gasCtrls;
}

int CarNPCMgr::WaitingCount(SERVICE_TYPE business) const {
    return business == Canteen ? waitCanteenCarCount : waitGasCarCount;
}

int CarNPCMgr::GetCanteenIndex() const {
    return FreePlace(Canteen);
}

int CarNPCMgr::GetGasIndex() const {
    return FreePlace(Gastation);
}

int CarNPCMgr::FreePlace(SERVICE_TYPE business) const {
    const Ref<WorkSpaceBase> places = Places(business);
    if (!places) return -1;
    const std::vector<WorkSpaceData>& spaces = places->spaceDatas;
    // The first match wins: with place 0 in use, place 1 locked and place 2 unlocked and unused,
    // the result is 2.
    const auto free = std::ranges::find_if(
        spaces, [](const WorkSpaceData& space) { return space.isUnlock && !space.isUsed; });
    return free == spaces.end() ? -1 : static_cast<int>(free - spaces.begin());
}

void CarNPCMgr::SendIn(SERVICE_TYPE business, const Ref<CarNPCCtrl>& car, int index) {
    const Queue queue = QueueOf(business);
    // A car that is no longer queued stops here, so a repeated arrival cannot lower the count
    // twice or move the car again.
    if (std::erase(queue.cars, car) == 0) return;
    --queue.count;
    car->isWaiting = false;
    business == Canteen ? car->MoveToCanteen(index) : car->MoveToGasStation(index);
}

void CarNPCMgr::OnCarArrivedWait_Canteen(Ref<CarNPCCtrl> car) {
    OnArrivedWait(Canteen, car);
}

void CarNPCMgr::OnCarArriveWait_GasStattion(Ref<CarNPCCtrl> car) {
    OnArrivedWait(Gastation, car);
}

void CarNPCMgr::OnArrivedWait(SERVICE_TYPE business, const Ref<CarNPCCtrl>& car) {
    if (!car) return;
    const int index = FreePlace(business);
    // With no free place the car stays listed, and OnNewPlace can send it in later.
    if (index >= 0) SendIn(business, car, index);
}

void CarNPCMgr::OnNewCanteen(int index) {
    OnNewPlace(Canteen, index);
}

void CarNPCMgr::OnNewGasStation(int index) {
    OnNewPlace(Gastation, index);
}

void CarNPCMgr::OnNewPlace(SERVICE_TYPE business, int index) {
    const Queue queue = QueueOf(business);
    // Null entries go first, because the front one is dereferenced next.
    std::erase(queue.cars, nullptr);
    // The first on its way to the wait point finds a place itself when it gets there.
    if (queue.cars.empty() || !queue.cars.front()->isWaiting) return;
    // Passes a copy of the Ref: SendIn erases the car from this same list, and a reference to the
    // front element would no longer name it afterwards.
    SendIn(business, Ref(queue.cars.front()), index);
}

void CarNPCMgr::OnCanteenComplete(Ref<CarNPCCtrl> car) {
    if (!car) return;
    // The turn was already given back in SendIn, so the count is left alone.
    std::erase(canteenCtrls, car);
    // The place's index is read out of its node's name, and -1 stands for a car without a current
    // place.
    car->MoveOutCanteen(car->currentPlace ? CarNPCCtrl::GetCurPlaceIndex(car->currentPlace->name) : -1);
}

void CarNPCMgr::OnGasStationComplete(Ref<CarNPCCtrl> car) {
    if (!car) return;
    std::erase(gasCtrls, car);
    car->MoveOutGasStation(car->currentPlace ? CarNPCCtrl::GetCurPlaceIndex(car->currentPlace->name) : -1);
}

void CarNPCMgr::UpdateMoney(UpdateMoneyData paid) {
    const Ref<WorkSpaceMgr> places = WorkSpaceMgr::Existing();
    if (!places) return;
    Ref<RoadsideCtrl> business;
    if (paid.targeType == WORK_SPACE::CANTEEN) business = places->canteenCtrl;
    if (paid.targeType == WORK_SPACE::GASSTATION) business = places->gasStationCtrl;
    // A target other than these two leaves business null, and the payment is ignored.
    if (business) business->UpdataMoney(paid.targetPlaceIndex, paid.moneyCount);
}

// The used-car chat tutorial

void CarNPCMgr::RemoveCar(const CarNPCCtrl& car) {
    const auto isThis = [&](const Ref<CarNPCCtrl>& listed) { return listed.Get() == &car; };
    std::erase_if(carNPCCtrls, isThis);
    // A customer that goes back before it was sent in frees its turn, or its business would take no
    // more once five had gone so.
    for (const SERVICE_TYPE business : {Canteen, Gastation}) {
        const Queue queue = QueueOf(business);
        // Lowers the count only by what was really erased, so a car already sent into a place
        // changes nothing here.
        queue.count -= static_cast<int>(std::erase_if(queue.cars, isThis));
    }
}

void CarNPCMgr::OnUsedcarChatGuide() {
    // Set before the list is emptied, so a batch still waiting in SpecialCarMgr adds no new lane 1
    // car.
    isUsedcarChatGuide = true;
    // Each leaves the list before it goes back, so its own removal finds nothing.
    while (!carNPCCtrls.empty()) {
        // Keeps its own Ref, since pop_back destroys the one in the list.
        const Ref<CarNPCCtrl> car = carNPCCtrls.back();
        carNPCCtrls.pop_back();
        if (car) GamePool::Instance().RecoveryObj(car->GetNode());
    }
}

}  // namespace game
