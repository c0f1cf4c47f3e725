/*
 * Shares one or two testers among all the stops, so a car is not tied to the tester of its index
 * as in the bays. An arriving car goes to an idle tester or else to the back of `carCtrls`. A
 * tester who finishes takes the car at the front, or goes on patrol if there is none.
 */
#include "game/workshop/places/CarStopCtrl.h"

#include "game/data/GameDataMgr.h"
#include "game/data/MissionReports.h"
#include "game/framework/events/EventMgr.h"
#include "game/workshop/cars/CarCtrl.h"
#include "game/workshop/records/WorkshopData.h"
#include "game/workshop/workers/WorkerCtrl.h"

namespace game {

namespace {

constexpr int kStopsForSecondTester = 4;
/// The assistant's task for having so many stops.
constexpr std::pair<int, const char*> kAssistantTasks[] = {
    {3, "23"}, {4, "48"}, {5, "49"}, {6, "61"}, {7, "91"}};

}  // namespace

void CarStopCtrl::OnCreate() {
    WorkSpaceBase::OnCreate();
    InitScene();
    SetStopWorker(0);
    // Any one of these is enough: the player's level, a second tester in the saved data, or four
    // stops.
    if (GameDataMgr::Instance().Level() >= GameDataMgr::levelTwoTester || HasTwoWorker() ||
        UnlockCount() >= kStopsForSecondTester) {
        SetStopWorker(1);
    }
    EventMgr::Instance().AddListener(EventName::WORKER_TEST_COMPLETE, this,
                                     &CarStopCtrl::OnWorkerTestComplete);
    SetLastCar();
}

void CarStopCtrl::SetStopWorker(int index) {
    // Testers are added in the order 0, 1, so an index below the size is one that exists. That
    // makes repeated calls harmless.
    if (index < std::ssize(workerCtrls)) return;
    WorkerCtrl& tester = Employ(index);
    tester.SetProp("RemoteControl");
    TakeWaitingCar(tester);
}

bool CarStopCtrl::HasTwoWorker() const {
    return workerCtrls.size() > 1 || GameDataMgr::Instance().workshopData->unlockCarStopCount > 1;
}

void CarStopCtrl::StartJob(CarCtrl& car) {
    // The first idle tester is taken, so tester 0 comes before tester 1.
    const auto idle = std::ranges::find_if(workerCtrls, [](const auto& tester) { return !tester->isBusy; });
    if (idle != workerCtrls.end()) {
        (*idle)->DoTestWork(car);
    } else {
        carCtrls.emplace_back(car);
    }
}

void CarStopCtrl::OnWorkerTestComplete(WorkerCtrl& tester) {
    if (!TakeWaitingCar(tester)) tester.StartPatrol();
}

bool CarStopCtrl::TakeWaitingCar(WorkerCtrl& tester) {
    if (carCtrls.empty()) return false;
    // Copied before `pop_front`, which destroys the queue's own reference.
    const Ref<CarCtrl> car = carCtrls.front();
    carCtrls.pop_front();
    tester.DoTestWork(*car);
    return true;
}

void CarStopCtrl::OnUnlock() {
    WorkSpaceBase::OnUnlock();
    if (IsFullyBuilt()) return;
    GameDataMgr& data = GameDataMgr::Instance();
    for (const auto& [stops, task] : kAssistantTasks) {
        // The count is read before the index below is raised, hence the + 1: at 3 stops the entry
        // for 4 matches and task "48" is added.
        if (stops == UnlockCount() + 1) MissionReports::Instance().AddAssistant(task);
    }
    ++data.workshopData->unlockCarStopIndex;
    data.SaveWorkshopData();
    CheckShow();
}

void CarStopCtrl::DoUnlockAnim() {
    WorkSpaceBase::DoUnlockAnim();
    if (UnlockCount() >= kStopsForSecondTester) SetStopWorker(1);
}

// Unlike the base version this also handles stops that are not built, and it takes no account of
// stars.
void CarStopCtrl::SetScene(int index) {
    const bool built = index < UnlockCount();
    const Node& look = sceneTs->Child(index);
    if (const Ref<Node> vacant = look.Find("Lock")) vacant->SetActive(!built);
    if (const Ref<Node> stop = look.Find("UnLock")) stop->SetActive(built);
}

}  // namespace game
