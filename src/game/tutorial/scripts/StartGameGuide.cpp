/*
 * Plays the opening: a tour of the workshop, then one scripted car that is inspected, repaired,
 * washed, paid for and sent off. The steps share two fields: car, made in WelcomeTheCar and used
 * by nearly all that follows, and repairUI, opened in LearnTheRepair and closed in Repair.
 * Movement, animation and progress bars report their end through Cues, which the steps await.
 * CallWorker and DoJob work as a pair for each bay, with the car driven there first.
 */
#include "game/tutorial/scripts/StartGameGuide.h"

#include <fmt/format.h>

#include "game/data/GameDataMgr.h"
#include "game/data/tables/CarTables.h"
#include "game/framework/camera/CameraCtrl.h"
#include "game/framework/scene/GameMgr.h"
#include "game/framework/windows/Window.h"
#include "game/home/screen/HomeUI_UICtrl.h"
#include "game/tutorial/GuideMgr.h"
#include "game/tutorial/scripts/Cue.h"
#include "game/tutorial/scripts/GuideCamera.h"
#include "game/workshop/cars/CarCtrl.h"
#include "game/workshop/cars/overlays/CarExpression.h"
#include "game/workshop/cars/overlays/WorkProgressUI.h"
#include "game/workshop/construction/UnlockSpace_UICtrl.h"
#include "game/workshop/money/WorkSpaceMoney.h"
#include "game/workshop/panels/SkillItem.h"
#include "game/workshop/panels/SkillItemInfo_UICtrl.h"
#include "game/workshop/panels/WorkShop_UICtrl.h"
#include "game/workshop/places/WorkSpaceBase.h"
#include "game/workshop/places/WorkSpaceMgr.h"
#include "game/workshop/workers/WorkerCtrl.h"

namespace game {

namespace {

using enum SERVICE_TYPE;

constexpr const char* kRepairBay = "Repair/repair_1";
constexpr const char* kWashBay = "Wash/wash_1";

// The car looks like one row of the catalogue, and pays like its cheapest.
constexpr const char* kCarModelRow = "4";
constexpr const char* kCarId = "1";
constexpr Vec3 kFacingTheGate{0, -90, 0};

constexpr Vec3 kTesterStart{21, 0, 14};
constexpr float kWalkingSpeed = 2;
constexpr float kBubbleMargin = 24;  ///< The money bubble alone would make a small target.

// Smoothing times of the camera's glides
constexpr Seconds kGlide = 0.2f;
constexpr Seconds kSlowGlide = 0.25f;

constexpr Seconds kBeat = 0.5f;
constexpr Seconds kLongBeat = 0.8f;
constexpr Seconds kGoodLook = 1;
constexpr Seconds kJobTime = 5;
constexpr Seconds kBuildTime = 1.5f;
constexpr Seconds kRestAfterJob = 2;

CameraCtrl& MainCamera() {
    return *GameMgr::Instance().cameraCtrl;
}

Ref<Node> CarPath(std::string_view name) {
    return GameMgr::Instance().FindCarPath(name);
}

Ref<Node> Place(std::string_view path) {
    return WorkSpaceMgr::Instance().GetWorkSpace(path);
}

WorkSpaceBase& PlacesOf(SERVICE_TYPE type) {
    return *WorkSpaceMgr::Instance().GetCtrl(type);
}

WorkerCtrl& FirstWorker(SERVICE_TYPE type) {
    return *PlacesOf(type).workerCtrls.at(0);
}

std::shared_ptr<ServiceData> FirstItemOf(SERVICE_TYPE type) {
    // Every call makes a new object, so the car's services and the tester's progress bar do not
    // share a state.
    return std::make_shared<ServiceData>(ServiceData{type, 0});
}

Task Walk(Ref<WorkerCtrl> worker, Vec3 point) {
    // The action holds a share of the Cue's flag, so a callback that comes after this task has
    // gone still writes to a live bool.
    const Cue arrived;
    worker->MoveTo(point, arrived, kWalkingSpeed);
    co_await arrived.Wait();
}

Task WalkWorkPath(Ref<WorkerCtrl> worker, bool isReverse) {
    const Cue arrived;
    worker->StartMove(worker->workPath, arrived, isReverse);
    co_await arrived.Wait();
}

Task FaceCar(Ref<WorkerCtrl> worker) {
    const Cue turned;
    worker->FaceCar().OnComplete(turned);
    co_await turned.Wait();
}

/// The worker's own task, which may outlast the tutorial.
Task GoBackToPatrol(Ref<WorkerCtrl> worker) {
    co_await Wait(kLongBeat);
    // Cleared before the walk, so that the worker no longer refers to a car that is about to leave
    // and be destroyed.
    worker->targetCar = nullptr;
    // The same path that CallWorker sent the worker along, walked backwards.
    co_await WalkWorkPath(worker, true);
    worker->PatrolAfter(kRestAfterJob);
}

}  // namespace

void StartGameGuide::OnCreate() {
    GuideCtrl::OnCreate();
    // clang-format off
    Play({.type = GUIDE_TYPE::START_GAME, .guideId = 100, .reportId = 1},
         WomanSay("非常高兴见到你，我在这里等你很久了。"),
         ManSay("你就是萝西吧？很高兴认识你，以后请多关照！"),
         WomanSay("那我先带你了解一下这间汽修厂吧。"),
         TourTheWorkshop(),
         WomanSay("这家修理厂其实生意不错，但是因为之前的老板的身体状况，无暇顾及，因此现在有些落寞！"),
         ManSay("那确实可惜了。既然我决定接手了，那这家修理厂一定会发展得很好！"),
         WelcomeTheCar(),
         DriveToTheStop(),
         Inspect(),
         DriveToTheRepairBay(),
         PointAtPlace(kRepairBay, false),
         LearnTheRepair(),
         Repair(),
         PointAtPlace(kWashBay, true),
         BuildTheWashBay(),
         DriveToTheWashBay(),
         WashAndCollect(),
         SeeTheCarOff());
    // clang-format on
}

void StartGameGuide::Done() {
    GuideData& state = GameDataMgr::Instance().playerData->guideData;
    state.isStart = true;
    state.isAD = true;
    GuideMgr::Request(GUIDE_TYPE::NEW_TASK_GUIDE1);

    HomeUI_UICtrl& home = *UIMgr::Instance().homeUI;
    home.SetIsCheckAD(true);
    // Capturing home by reference refers to the screen itself, not to the local name, so it stays
    // valid after Done returns for as long as the screen exists. The delay lets the overlay fade
    // first.
    DelayCall(kFadeTime, [&home] {
        home.ShowNomalUI();
        home.FrameWorkshop();
    });
}

// The steps

Task StartGameGuide::TourTheWorkshop() {
    HideNPC();
    co_await Wait(2 * kFadeTime);
    // The children of this node are the stops of the tour, in their order in the scene; adding a
    // child adds a stop.
    const std::vector<Ref<Node>> sights = Need(Place("Guide/StartGame")).Children();
    for (const Ref<Node>& sight : sights) {
        co_await GuideCamera::GlideTo(sight->Position(), kGlide);
        co_await Wait(kBeat);
    }
}

Task StartGameGuide::WelcomeTheCar() {
    HideNPC();
    CreateCar();
    co_await GuideCamera::MoveTo(car->GetNode().Position());
    co_await Wait(kGoodLook);
    co_await WomanSay("我相信你可以的，快看，第一位客人这不就来了！");
}

Task StartGameGuide::DriveToTheStop() {
    HideNPC();
    co_await Wait(kFadeTime);
    co_await GuideCamera::MoveTo(car->GetNode().Position());
    co_await Drive("stop_in_1", PlacesOf(TEST).parkingGo.at(0));
    // Stopped here so that the patrol does not move the tester while the next step places and
    // leads him.
    FirstWorker(TEST).StopPatrol();
    co_await WomanSay("让我们的员工检测一下车辆需要哪些服务。");
}

Task StartGameGuide::Inspect() {
    HideNPC();
    co_await Wait(kFadeTime);
    WorkerCtrl& tester = FirstWorker(TEST);
    // A fixed start makes the walk to the car look the same wherever the patrol had left the
    // tester.
    tester.GetNode().SetPosition(kTesterStart);
    co_await GuideCamera::GlideTo(kTesterStart, kSlowGlide);

    const Cue atTheCar;
    MainCamera().FollowTo(tester.GetNode());
    tester.BezierMove(Need(GameMgr::Instance().FindWorkerPath("worker_stop_1")), atTheCar);
    co_await atTheCar.Wait();
    MainCamera().StopFollow();
    co_await FaceCar(tester);

    const Cue tested;
    tester.animCtrl->DoAnimation(WORKER_STATE::TESTING);
    WorkProgressUI& bar = WorkProgressUI::Take();
    bar.Init(tester.workerData, tester.GetNode(), tested, FirstItemOf(TEST), kJobTime);
    bar.StartDoWork();
    co_await tested.Wait();

    // The states change before SetService is called, so that it finds the services as they should
    // now appear.
    for (const auto& service : car->serviceDatas) service->state = SERVICE_STATE::NOMAL;
    car->SetService();
    tester.animCtrl->TestComplelt();
    co_await Walk(tester, tester.WaitPoint());
    // Sent once the tester has reached the waiting point, not when the test itself ends.
    EventMgr::Instance().DispatchEvent(EventName::WORKER_TEST_COMPLETE, &tester);
    co_await WomanSay("通过我们检测员的评估，这辆车存在<color=#FF0000>发动机异响</color>的问题。");
}

Task StartGameGuide::DriveToTheRepairBay() {
    Hide();
    co_await GuideCamera::GlideTo(car->GetNode().Position(), kGlide);
    co_await Drive("stop_repair_1_1", Need(Place(kRepairBay)));
    co_await CallWorker(REPAIR);
    co_await WomanSay("让我们的员工先学习一样怎么修理这种故障。");
}

Task StartGameGuide::PointAtPlace(std::string path, bool moveCamera) {
    HideNPC();
    co_await Wait(kFadeTime);
    const Ref<Node> place = Need(Place(path));
    // At the repair bay the camera has just followed the car in, so only the wash bay, which is
    // elsewhere, needs a move.
    if (moveCamera) co_await GuideCamera::MoveTo(place->Position());
    co_await ShowScenePointer(place);
}

Task StartGameGuide::LearnTheRepair() {
    repairUI = UIMgr::Instance().ShowUIViewNew<WorkShop_UICtrl>("WorkshopUI");
    repairUI->Init(REPAIR, 0);
    Hide();
    // The window gets 0.2 + 0.5 = 0.7 s to appear before its content is searched for the first
    // item.
    co_await Wait(kFadeTime + kBeat);

    SkillItem& item = Need(repairUI->scrollContent->GetInChildren<SkillItem>());
    co_await Show(item.selfButton->GetNode(), Finger::Below);
    repairUI->itemInfo->Init(item);
    Hide();
    co_await Wait(kGoodLook);
}

Task StartGameGuide::Repair() {
    repairUI->Close();
    co_await DoJob(REPAIR);
    // DoJob has removed the repair from the car's list, so the wash is now the first service that
    // it waits for.
    car->WaitForService();
    co_await Announce(Speaker::Woman,
                      "另外这辆车主人还想要<color=#FF0000>快速洗车</color>！我们需要创建一个洗护车间。");
}

Task StartGameGuide::BuildTheWashBay() {
    UnlockSpace_UICtrl& offer = UIMgr::Instance().ShowUIViewNew<UnlockSpace_UICtrl>("UnlockSpaceUI");
    offer.Init(WORK_SPACE::WASH);
    Hide();
    co_await Wait(kFadeTime + kBeat);

    co_await Show(offer.btnUnlock, Finger::Below);
    PlacesOf(WASH).OnUnlock();  // A gift, whatever price the offer shows.
    offer.Close();
    // Its closing brings back the home screen's buttons, which are of no use before the end.
    UIMgr::Instance().homeUI->GetNode().SetActive(false);
    Hide();
    co_await Wait(kBuildTime);
}

Task StartGameGuide::DriveToTheWashBay() {
    // The camera was last moved to the wash bay, so it returns to the car before the drive begins.
    co_await GuideCamera::MoveTo(car->GetNode().Position());
    co_await Drive("repair_wash_1_1", Need(Place(kWashBay)));
    co_await CallWorker(WASH);
}

Task StartGameGuide::WashAndCollect() {
    co_await DoJob(WASH);
    UIMgr::Instance().homeUI->ShowTop();
    co_await Announce(Speaker::Woman, "非常棒，你已经学会了初步的服务流程，记得收下你应得的酬劳。");

    // With automatic collection the money is in the wallet already, and there is no bubble.
    WorkSpaceMoney& bubble = Need(FirstWorker(WASH).workSpaceMoney);
    if (bubble.Money() > 0) {
        co_await Show(bubble.GetNode(), Finger::Below, kBubbleMargin);
        bubble.OnGetMoney();
    }
    Hide();
    co_await Wait(kFadeTime + kBeat);
}

Task StartGameGuide::SeeTheCarOff() {
    co_await Wait(kFadeTime);
    CarExpression::Take().ShowCarExpression(car->GetNode(), ExpressionType::PERFECT);
    co_await Drive("wash_checkout_1", nullptr);
    // The follow ends before SendCarAway, since the car is destroyed at the end of that last
    // drive.
    MainCamera().StopFollow();
    SendCarAway();
    co_await WomanSay("你接下来的事务都已经帮你记录在【日程安排】里了。它会告诉你接下来有哪些事情可以做。");
}

// The car and the workers

void StartGameGuide::CreateCar() {
    const std::string& model = GameConfigDataBase::Require<CarHandbookConfig>(kCarModelRow).ModelName;
    const Vec3 gate = Need(CarPath("start")).Children().back()->Position();
    Node& body = ResMgr::Instantiate(fmt::format("GamePrefabs/CarPrefabs/{}.prefab", model));
    body.SetPosition(gate);
    body.SetEuler(kFacingTheGate);

    car = body.Add<CarCtrl>();
    car->carId = kCarId;
    car->canMark = false;
    // The order has to match the steps: DoJob takes the first service and removes it, so the
    // repair comes before the wash.
    car->serviceDatas = {FirstItemOf(REPAIR), FirstItemOf(WASH)};
}

Task StartGameGuide::Drive(std::string path, Ref<Node> place) {
    const Cue arrived;
    MainCamera().FollowTo(car->GetNode());
    car->Move({{Need(CarPath(path))}, place, arrived});
    co_await arrived.Wait();
    // Without a place, as on the way to the checkout, there is no bay whose angle the car could
    // take, and it keeps the one it arrived with.
    if (place) car->GetNode().SetEuler({0, car->Place().Kind().carYaw, 0});
}

Task StartGameGuide::CallWorker(SERVICE_TYPE bay) {
    WorkerCtrl& worker = FirstWorker(bay);
    car->WaitForService();
    worker.targetCar = car;
    // The worker first goes to the head of the patrol path, and from there along the work path to
    // the car.
    co_await Walk(worker, worker.patrolPath.front()->Child(0).Position());
    worker.isBusy = true;
    co_await WalkWorkPath(worker, false);
    co_await FaceCar(worker);
}

Task StartGameGuide::DoJob(SERVICE_TYPE bay) {
    WorkerCtrl& worker = FirstWorker(bay);
    car->HideServiceType();
    worker.PlayWorkAnim(0);

    const Cue finished;
    WorkProgressUI& bar = WorkProgressUI::Take();
    bar.worker = worker;
    // The bar shows the car's first service, so that service may be removed only after the bar has
    // finished.
    bar.Init(worker.workerData, car->GetNode(), finished, car->GetFirstService(), kJobTime);
    co_await Wait(kBeat);
    bar.StartDoWork();
    co_await finished.Wait();

    worker.GuideStopWorkAnim(0);
    car->RemoveFirstService();
    co_await Wait(kLongBeat);
    // Started on the worker and not awaited, so the next step begins while the worker is still
    // walking back.
    worker.StartTask(GoBackToPatrol(worker));
}

/// The car is still on the road when the tutorial ends, so it sees to its own end. It is no pool's.
void StartGameGuide::SendCarAway() {
    // The lambda keeps its own Ref to the car and not the guide's this pointer, because the guide
    // may be gone when the car reaches the end.
    const Action vanish{car, [car = car] {
                            car->OnRecovery();
                            car->GetNode().Destroy();
                        }};
    car->Move({{Need(CarPath("checkout_end_1")), Need(CarPath("end"))}, nullptr, vanish});
}

}  // namespace game
