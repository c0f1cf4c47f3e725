/*
 * Leads a worker through patrol, job and rest as a chain of callbacks, in which a walk, a bar or a
 * pause is handed the step that follows it. A bay job runs from Serve through DoWork, once for
 * each matching service, to ServiceComplete and the walk home; a test runs from DoTestWork to
 * OnSteppedAside. A new walk first stops the one under way, so the two never compete for the node.
 * While isBusy is set, walks are faster and a full pocket is not complained of. Earnings lie in
 * workerData, and CanDoWork compares them with MaxGold.
 */
#include "game/workshop/workers/WorkerCtrl.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "game/data/GameDataMgr.h"
#include "game/data/tables/WorkshopTables.h"
#include "game/framework/motion/BezierUtil.h"
#include "game/framework/resources/ResMgr.h"
#include "game/framework/scene/GameMgr.h"
#include "game/framework/scene/Tutorials.h"
#include "game/workshop/buffs/BuffMgr.h"
#include "game/workshop/cars/CarCtrl.h"
#include "game/workshop/cars/ServiceCheckout.h"
#include "game/workshop/cars/ServiceRules.h"
#include "game/workshop/cars/overlays/WorkProgressUI.h"
#include "game/workshop/money/WorkSpaceMoney.h"
#include "game/workshop/places/CarRepairCtrl.h"
#include "game/workshop/records/WorkshopData.h"
#include "game/workshop/workers/WorkerDialog.h"

namespace game {

namespace {

// Speeds
constexpr float kStroll = 1;
constexpr float kWalkHome = 1.5f;
constexpr float kBriskWalk = 2;  ///< Anything faster is a run.

// Pauses
constexpr Seconds kShortestRest = 2;
constexpr Seconds kLongestRest = 6;
constexpr Seconds kRestAfterTest = 1;
constexpr Seconds kRestAfterJob = 2;
constexpr Seconds kBeat = 0.5f;             ///< Between the steps of a job.
constexpr Seconds kTimeToStepAside = 0.8f;  ///< Before the car may drive on.
constexpr Seconds kTurnTime = 0.15f;
constexpr float kStandApart = 1.2f;  ///< Between people who wait at one spot.

// The rows of `SkillAnimConfig` for washing by hand and with the machines
constexpr const char* kHandWash = "6";
constexpr const char* kMachineWash = "60";

bool IsTutorialOver() {
    return GameDataMgr::Instance().playerData->guideData.isStart;
}

// Paths are numbered from 1 and places from 0: "worker_stop" with index 0 finds "worker_stop_1".
Ref<Node> FindPath(std::string_view family, int index) {
    return GameMgr::Instance().FindWorkerPath(fmt::format("{}_{}", family, index + 1));
}

}  // namespace

void WorkerCtrl::OnCreate() {
    RoleBase::OnCreate();
    animCtrl = GetNode().GetOrAdd<WorkerAnimCtrl>();
}

void WorkerCtrl::Init(SERVICE_TYPE type, int index, WorkSpaceBase& space) {
    currentType = type;
    placeIndex = index;
    workSpace = space;
    workerData = GameDataMgr::Instance().workshopData->GetWorker(type, index);
    // Until this is set, the clip control ignores animation events and does not adjust the
    // animator's speed.
    animCtrl->workerCtrl = this;

    patrolPath = {FindPath(fmt::format("worker_{}_patrol", CurrentPlace()), index)};
    GetNode().SetPosition(patrolPath.front()->Child(0).Position());
    Patrol();
    // A tester gets no work path, uniform or pocket, so workSpaceMoney stays empty for it.
    if (IsTester()) return;

    workPath = {FindPath(fmt::format("worker_{}", CurrentPlace()), index)};
    GetNode().At<MeshRenderer>("male01").material = ResMgr::GetAssetCache<Material>(space.Kind().uniform);
    InitCapacity();
}

std::string_view WorkerCtrl::CurrentPlace() const {
    return PlaceKind::Of(currentType).word;
}

Ref<WorkSpaceBase> WorkerCtrl::CurrentWorkSpace() const {
    return IsTester() ? nullptr : workSpace;
}

// A bay job

void WorkerCtrl::Serve(CarCtrl& car) {
    targetCar = car;
    // Set before any walk: StartMove without a speed takes BusySpeed only for a busy worker.
    isBusy = true;
    const float fixedSpeed = workSpace->Kind().fixedApproachSpeed;
    // The work path begins at the first patrol point, so the worker goes there from wherever its
    // patrol had brought it.
    MoveTo(patrolPath.front()->Child(0).Position(),
           {this,
            [this] {
                StartMove(workPath, {this, &WorkerCtrl::OnReachedCar});
            }},
           fixedSpeed > 0 ? fixedSpeed : BusySpeed());
}

void WorkerCtrl::OnReachedCar() {
    // A car with two repairs and a wash counts 2 for a repair worker.
    serviceCount =
        static_cast<int>(std::ranges::count_if(targetCar->serviceDatas, [this](const auto& service) {
            return service->serviceType == currentType;
        }));
    FaceCar();
    DoWork();
}

void WorkerCtrl::DoWork() {
    // OnRepairDone comes back here after each service, so this ends the job once the count has run
    // down. A car with nothing of this kind is finished at once.
    if (serviceCount <= 0) {
        StartTask(ServiceComplete(targetCar));
        return;
    }
    targetCar->HideServiceType();
    targetCar->SetWaiting(false);

    repairProgressUI = WorkProgressUI::Take();
    repairProgressUI->worker = this;
    // The bar is only prepared here; it starts running in IE_PlayWorkAnim, after the tool is in
    // hand.
    if (repairProgressUI->Init(workerData, targetCar->GetNode(), {this, &WorkerCtrl::OnServiceEnd},
                               targetCar->GetFirstService())) {
        PlayWorkAnim(placeIndex);
    } else {
        animCtrl->DoAnimation(WORKER_STATE::IDLE);
    }
}

void WorkerCtrl::PlayWorkAnim(int index) {
    StartTask(IE_PlayWorkAnim(index));
}

Task WorkerCtrl::IE_PlayWorkAnim(int index) {
    std::string animation = ServiceRules::ItemOf(*targetCar->GetFirstService()).Animation;
    // An item without a clip skips tool, clip and lift, but the bar, the bay's machinery and the
    // car's effect still start below.
    if (!animation.empty()) {
        if (currentType == SERVICE_TYPE::WASH) {
            // For washing, the bay's equipment decides and not the service: item 0 means by hand,
            // any other the machines.
            animation = workSpace->GetWorkShopItem(index) != 0 ? kMachineWash : kHandWash;
        }
        const auto& row = GameConfigDataBase::Require<SkillAnimConfig>(animation);
        if (currentType == SERVICE_TYPE::REPAIR) {
            EventMgr::Instance().DispatchEvent(EventName::REPAIR_ELEVATOR_STATE,
                                               ElevatorData{row.IsUp, placeIndex, {}});
        }
        SetProp(row.Prop);
        animCtrl->SetAnimState(row.Animation);
    }
    co_await Wait(kBeat);

    // PlayWorkAnim can also be called from outside, when no bar has been taken yet.
    if (repairProgressUI) repairProgressUI->StartDoWork();
    workSpace->PlaySceneAnim(index);
    targetCar->PlayServiceEff(currentType);
}

void WorkerCtrl::OnServiceEnd() {
    StopWorkAnim(placeIndex);
    --serviceCount;
    // Moves the next service to the front, where DoWork and IE_PlayWorkAnim look for it.
    targetCar->RemoveFirstService();
    DelayCall(kBeat, [this] { OnRepairDone(); });
}

void WorkerCtrl::OnRepairDone() {
    PutPropAway();
    // During the tutorial the chain halts here: neither the next service nor the completion
    // follows by itself.
    if (IsTutorialOver()) DoWork();
}

// The car is passed along, not read from targetCar, because the worker is free before the last
// event goes out and a new job could replace targetCar during the waits.
Task WorkerCtrl::ServiceComplete(Ref<CarCtrl> car) {
    car->WaitForService();
    animCtrl->DoAnimation(WORKER_STATE::IDLE);
    // Cleared this early, so Patrol does not call OnWorkerFree for this job, and OnMoneyFull may
    // speak up once the worker is home.
    isBusy = false;
    co_await Wait(kBeat);

    if (currentType == SERVICE_TYPE::REPAIR) {
        EventMgr::Instance().DispatchEvent(EventName::REPAIR_WORK_COMPLETE, placeIndex);
    }
    // The speed is given outright, since a worker who is no longer busy would stroll.
    StartMove(workPath, {this, &WorkerCtrl::OnBackHome}, true, kWalkHome);
    co_await Wait(kTimeToStepAside);

    // Goes out 1.3 seconds after the job's end: 0.5 before the worker leaves and 0.8 for it to get
    // clear.
    EventMgr::Instance().DispatchEvent(workSpace->Kind().completeEvent, car);
}

void WorkerCtrl::OnBackHome() {
    // The way home ends on the first patrol point, so the next leg must lead to the second.
    isPatrolBack = false;
    PatrolAfter(kRestAfterJob);
    OnMoneyFull();
}

void WorkerCtrl::StopWorkAnim(int index) {
    animCtrl->SetAnimState(0);
    workSpace->StopSceneAnim(index);
    // There may be no car yet when this is reached through GuideStopWorkAnim.
    if (targetCar) targetCar->StopServiceEff(currentType);
}

void WorkerCtrl::GuideStopWorkAnim(int index) {
    PutPropAway();
    StopWorkAnim(index < 0 ? placeIndex : index);
}

void WorkerCtrl::SetProp(std::string_view propName) {
    if (prop && prop->name == propName) return;
    PutPropAway();
    // An empty name just puts the present tool away.
    if (propName.empty()) return;
    prop = GamePool::Instance().GetRepairProp(propName);
    // Parent first, so that the position and rotation below are relative to the hand.
    prop->SetParent(animCtrl->hand);
    prop->SetLocalPosition(Vec3(0));
    prop->SetLocalRotation(kNoRotation);
}

void WorkerCtrl::PutPropAway() {
    // The member is emptied in the same step, so one tool is not returned twice. Without a tool
    // the pool is handed null.
    GamePool::Instance().RecoveryObj(std::exchange(prop, nullptr));
}

// A test

void WorkerCtrl::DoTestWork(CarCtrl& car) {
    // The tester belongs to no fixed stop. Its walks during and after the test look up their paths
    // by this index.
    placeIndex = car.Place().index;
    targetCar = car;
    isBusy = true;
    BezierMove(*FindPath("worker_stop", placeIndex),
               {this, [this] {
                    // The test waits for the turn to end, whereas a bay job starts work while
                    // still turning.
                    FaceCar().OnComplete({this, &WorkerCtrl::BeginTest});
                }});
}

void WorkerCtrl::BeginTest() {
    animCtrl->DoAnimation(WORKER_STATE::TESTING);
    WorkProgressUI& bar = WorkProgressUI::Take();
    // The service made here exists only for the bar; the car's own list is untouched until
    // OnTestDone.
    bar.Init(workerData, GetNode(), {this, &WorkerCtrl::OnTestDone},
             std::make_shared<ServiceData>(ServiceData{SERVICE_TYPE::TEST}));
    bar.StartDoWork();
}

void WorkerCtrl::OnTestDone() {
    for (const auto& service : targetCar->serviceDatas) service->state = SERVICE_STATE::NOMAL;
    targetCar->SetService();
    // Comes before the walk: it ends the rounds between bonnet and side, and lets the animator
    // follow the walking speed again.
    animCtrl->TestComplelt();
    MoveTo(WaitPoint(), {this, &WorkerCtrl::OnSteppedAside}, kBriskWalk);
}

void WorkerCtrl::OnSteppedAside() {
    // By the time that this car drives on, the tester may have its next.
    DelayCall(kBeat,
              [car = targetCar] { EventMgr::Instance().DispatchEvent(EventName::TEST_COMPLETE, car); });
    // Sent at once, half a second ahead of the car's own event.
    EventMgr::Instance().DispatchEvent(EventName::WORKER_TEST_COMPLETE, this);
}

// Each counts only those listed before it, so no two take the same number. With two earlier ones
// at the same spot, the third stands 2 × 1.2 = 2.4 from it. What counts is the spot of their stop,
// not where they are at the moment.
Vec3 WorkerCtrl::WaitPoint() const {
    const Vec3 spot = WaitSpot();
    // Those of one place who wait at one spot stand apart, each a step further from the car than the last.
    int before = 0;
    for (const Ref<WorkerCtrl>& other : workSpace ? workSpace->workerCtrls : std::vector<Ref<WorkerCtrl>>()) {
        if (other.Get() == this) break;
        if (other && glm::distance(other->WaitSpot(), spot) < kStandApart) ++before;
    }
    return spot + WaitStep() * static_cast<float>(before);
}

Vec3 WorkerCtrl::WaitSpot() const {
    const Ref<Node> curve = FindPath("bezier_stop", placeIndex);
    return curve ? curve->Child(1).Position() : GetNode().Position();
}

Vec3 WorkerCtrl::WaitStep() const {
    const Ref<Node> curve = FindPath("bezier_stop", placeIndex);
    if (!curve) return Vec3(kStandApart, 0, 0);
    Vec3 away = curve->Child(1).Position() - curve->Child(0).Position();
    // Flattened so that the step stays level even if the two points differ in height.
    away.y = 0;
    // Points that lie above each other give no direction, so the x axis serves instead.
    return glm::length(away) > 0 ? glm::normalize(away) * kStandApart : Vec3(kStandApart, 0, 0);
}

// Walking

void WorkerCtrl::Patrol() {
    if (patrolPath.empty()) return;
    const Action rest{this, [this] {
                          // Flipped on arrival only, so a leg that a job interrupts is later
                          // walked to the same end.
                          isPatrolBack = !isPatrolBack;
                          animCtrl->DoAnimation(WORKER_STATE::IDLE);
                          PatrolAfter(Random::Range(kShortestRest, kLongestRest));
                      }};
    MoveTo(patrolPath.front()->Child(isPatrolBack ? 0 : 1).Position(), rest, kStroll);
    // Last on purpose: OnWorkerFree may hand over a car at once, and that walk has to replace the
    // patrol, not be replaced by it. The exchange reports each job's end once.
    if (std::exchange(isBusy, false)) workSpace->OnWorkerFree(*this);
}

void WorkerCtrl::PatrolAfter(Seconds delay) {
    // Keeps at most one patrol due.
    nextPatrol.Stop();
    nextPatrol = DelayCall(delay, [this] { Patrol(); });
}

void WorkerCtrl::StartPatrol() {
    const Action rest{this, [this] {
                          // Until the tutorial is over the tester stays at its waiting point, and
                          // stays busy, as only Patrol clears that.
                          if (IsTutorialOver()) PatrolAfter(kRestAfterTest);
                      }};
    MoveTo(WaitPoint(), rest, kStroll);
}

void WorkerCtrl::StopPatrol() {
    nextPatrol.Stop();
    animCtrl->StopMove();
    animCtrl->StopBezierMove();
    spMove->Stop();
}

void WorkerCtrl::MoveTo(Vec3 target, Action call) {
    MoveTo(target, std::move(call), BusySpeed());
}

void WorkerCtrl::MoveTo(Vec3 target, Action call, float speed) {
    StopPatrol();
    currSpeed = speed;
    animCtrl->MoveTo(target, std::move(call), speed);
}

void WorkerCtrl::BezierMove(const Node& path, Action call, bool revert, Seconds delay) {
    const Vec3 here = GetNode().Position();
    std::vector<Vec3> roads =
        BezierUtil::Bezier2Path(here, path.Child(0).Position(), path.Child(1).Position());
    // The clip control puts the walker on the first point, so starting with the present position
    // avoids a jump.
    roads.insert(roads.begin(), here);
    StopPatrol();
    currSpeed = BusySpeed();
    animCtrl->BezierMove(std::move(roads), std::move(call), currSpeed, revert, delay);
}

void WorkerCtrl::StartMove(const std::vector<Ref<Node>>& pathGo, Action call, bool isReverse, float speed) {
    StopPatrol();
    if (speed == kOwnSpeed) speed = isBusy ? BusySpeed() : kStroll;
    currSpeed = speed;
    ChangeSpeed(speed);
    RoleBase::StartMove(pathGo, std::move(call), isReverse);
    // At exactly 2 it still walks.
    if (speed > kBriskWalk) animCtrl->DoAnimation(WORKER_STATE::RUN);
}

Tween WorkerCtrl::FaceCar() {
    // A car at yaw 90 is faced at 90, one at 0 at 180.
    return TweenRotation(GetNode(), {0, 180 - workSpace->Kind().carYaw, 0}, kTurnTime);
}

float WorkerCtrl::BusySpeed() const {
    // The bonus is a fraction: 0.5 makes the worker half as fast again.
    return baseSpeed * (1 + BuffMgr::Instance().diamondMoveSpeed);
}

// The pocket

void WorkerCtrl::InitCapacity() {
    const std::vector<WorkerMoneyCapacity>& byPlace =
        GameConfig::Instance().*workSpace->Kind().pocketCapacities;
    // A bay beyond the table's end keeps the default capacity.
    if (placeIndex < std::ssize(byPlace)) moneyCapacity = byPlace[placeIndex];
    workSpaceMoney = GamePool::Instance().GetUIItem("WorkSpaceMoney").GetOrAdd<WorkSpaceMoney>();
    workSpaceMoney->Init(*this);
    // A pocket that was already full when the game was saved is announced shortly after the worker
    // appears.
    DelayCall(kBeat, [this] { OnMoneyFull(); });
}

std::int64_t WorkerCtrl::MaxGold() const {
    // With multiple 2, rows of 100 and 50 gold and num 10, the pocket holds 2 × 160 = 320.
    return moneyCapacity.multiple *
           (workerData->LevelRow().Gold + workerData->SkillRow().Gold + moneyCapacity.num);
}

void WorkerCtrl::AddMoney(std::int64_t money) {
    ServiceCheckout::FillPocket(*workerData, money);
    ShowPocket();
}

void WorkerCtrl::OnGetMoney() {
    // Emptied before the call for work, because CanDoWork refuses while the pocket is full.
    SetCurrentGold(0);
    workSpace->ContinueWork(placeIndex);
    if (workerDialog) workerDialog->StopDialog();
}

void WorkerCtrl::SetCurrentGold(std::int64_t amount) {
    workerData->currentMoney = amount;
    GameDataMgr::Instance().SaveWorkshopData();
    ShowPocket();
}

void WorkerCtrl::ShowPocket() {
    workSpaceMoney->SetMoney();
    // A pocket at exactly MaxGold counts as full. The tutorial is requested on each such refresh
    // until its flag is set.
    if (!GameDataMgr::Instance().playerData->guideData.isMoneyFull && !CanDoWork()) {
        Tutorials::Request(GUIDE_TYPE::MONEY_FULL);
    }
}

void WorkerCtrl::OnMoneyFull() {
    // A busy worker keeps quiet; OnBackHome asks again when it is done.
    if (CanDoWork() || isBusy) return;
    workerDialog = GetNode().GetOrAdd<WorkerDialog>();
    workerDialog->ShowDialog();
}

}  // namespace game
