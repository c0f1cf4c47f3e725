/*
 * Follows workers through their jobs, walks, pockets and speeches. Jobs are started by a parked
 * car, an arrival event, a direct call to Serve or step by step as a script would, and the tests
 * then watch position, money and the windows shown while game time runs. Cars taken from the pool
 * get their place or services by hand before a worker is sent to them.
 */
#include "game/data/tables/WorkshopTables.h"
#include "game/framework/events/EventMgr.h"
#include "game/framework/scene/GameMgr.h"
#include "game/services/ads/AdData.h"
#include "game/support/WorkshopTest.h"
#include "game/workshop/cars/overlays/WorkProgressUI.h"
#include "game/workshop/workers/WorkerMgr.h"

namespace game {
namespace {

using Workers = WorkshopTest;

constexpr std::string_view kSpeech = "Dialog_NPC_Right/Container/Text";

TEST_F(Workers, AJobThatStartsOnTheWayHomeKeepsTheWorkerAtTheCar) {
    // Two moments after a finished wash: almost at once, and when the worker has had time to set
    // off.
    for (const Seconds gap : {0.1f, 1.5f}) {
        SCOPED_TRACE(gap);
        Build(WASH, 1);
        Park(WASH, 0, {{WASH, 0, NOMAL}});
        ReopenWithoutTraffic();
        ListenTo(EventName::WASH_COMPLETE);
        ASSERT_TRUE(RunUntilHeard(EventName::WASH_COMPLETE));
        Run(gap);

        CarCtrl& next = GamePool::Instance().GetCar<CarCtrl>(Data().allCarModelNames.front());
        next.currentPlace = Places(WASH).parkingGo[0];
        next.GetNode().SetPosition(next.currentPlace->Position());
        next.serviceDatas = {std::make_shared<ServiceData>(ServiceData{WASH, 0, NOMAL})};
        Worker(WASH).Serve(next);
        ASSERT_TRUE(RunUntilShown("WorkProgressUI"));
        // The last point of the worker's first path is the spot beside the car.
        const Vec3 atCar = Worker(WASH).workPath.front()->Children().back()->Position();
        // Checked frame by frame, because a worker who still finishes the old walk home might be
        // back at the car by the end of the job.
        while (IsShown("WorkProgressUI")) {
            ASSERT_TRUE(Worker(WASH).isBusy);
            ASSERT_LT(glm::distance(Worker(WASH).GetNode().Position(), atCar), 0.05f);
            Step();
        }
    }
}

TEST_F(Workers, ThePocketsCapacityFollowsLevelsAndPlaceAndMayBeOvershot) {
    // Entries go by place, so the second one applies to the worker at place 1. With level rows
    // worth 50 and 30, the capacity would be 2 * (50 + 30 + 100) = 360.
    GameConfig::Instance().repairMoneyCapacity = {{}, {.num = 100, .multiple = 2}};
    Places(REPAIR).OnUnlock();
    Places(WASH).OnUnlock();
    Run(1);
    WorkerCtrl& worker = Worker(REPAIR, 1);
    const std::int64_t capacity =
        2 * (worker.workerData->LevelRow().Gold + worker.workerData->SkillRow().Gold + 100);
    // One short of full, so the wash worker is the only one reported.
    worker.AddMoney(capacity - 1);
    Worker(WASH).AddMoney(Worker(WASH).MaxGold());
    EXPECT_EQ(WorkerMgr::Instance().MoneyFullWorker().Get(), &Worker(WASH));

    worker.AddMoney(50);
    // The last payment is kept whole: capacity - 1 + 50 is capacity + 49.
    EXPECT_EQ(worker.CurrentGold(), capacity + 49);
    EXPECT_EQ(WorkerMgr::Instance().MoneyFullWorker().Get(), &worker);
}

TEST_F(Workers, AFullPocketIsTalkedAboutUntilItIsCollected) {
    // Full at the start and again after a job: the speech is started twice.
    Worker(REPAIR).AddMoney(Worker(REPAIR).MaxGold());
    ReopenWithoutTraffic();
    ASSERT_TRUE(RunUntilShown(kSpeech, 1));
    const std::string first = TextOf(kSpeech);
    Shot("full-pocket");
    ASSERT_TRUE(RunUntilGone(kSpeech, 4.2f));
    ASSERT_TRUE(RunUntilShown(kSpeech, 5.1f));
    EXPECT_NE(TextOf(kSpeech), first);

    CarCtrl& car = GamePool::Instance().GetCar<CarCtrl>(Data().allCarModelNames.front());
    car.currentPlace = Places(REPAIR).parkingGo[0];
    EventMgr::Instance().DispatchEvent(EventName::CAR_ARRIVED_REPAIR, car);
    Run(30);
    // Collecting must end the talk for good, even though it was started twice; the short run lets
    // a speech already on screen go away.
    Worker(REPAIR).OnGetMoney();
    Run(0.4f);
    EXPECT_FALSE(RunUntilShown(kSpeech, 20));
}

TEST_F(Workers, WalksTakeHalfTheTimeWithTheSpeedBonus) {
    ReopenWithoutTraffic();
    WorkerCtrl& worker = Worker(TEST);
    for (const bool bonus : {false, true}) {
        Data().adData->hasSpeedBuff = bonus;
        int arrivals = 0;
        const Action arrive{kNoOwner, [&] { ++arrivals; }};
        const Vec3 start = worker.GetNode().Position();
        const double began = Time::Elapsed();
        worker.MoveTo(start + Vec3(4, 0, 0), arrive, 2);
        ASSERT_TRUE(RunUntil([&] { return arrivals == 1; }));
        // The final true runs the curve backwards, from its far end to the start, so the worker is
        // back where the walk began.
        worker.animCtrl->BezierMove({start, start, start + Vec3(4, 0, 0)}, arrive, 2, true);
        ASSERT_TRUE(RunUntil([&] { return arrivals == 2; }));
        // Two walks of 2 seconds take 4, or 2 with the bonus.
        EXPECT_NEAR(Time::Elapsed() - began, bonus ? 2 : 4, 0.15);
        EXPECT_LT(glm::distance(worker.GetNode().Position(), start), 0.01f);
    }
}

TEST_F(Workers, AScriptCanLeadCarAndWorkerThroughAJobBeforeTheGameHasStarted) {
    ReopenWithoutTraffic();
    Data().playerData->guideData.isStart = false;
    CarCtrl& car = GamePool::Instance().GetCar<CarCtrl>(Data().allCarModelNames.front());
    ASSERT_TRUE(car.serviceDatas.empty());
    car.serviceDatas = {std::make_shared<ServiceData>(ServiceData{REPAIR, 0, NOMAL})};
    car.SetService();
    car.Move({{GameMgr::Instance().FindCarPath("stop_repair_1_1")},
              Places(REPAIR).parkingGo[0],
              {&car, &CarCtrl::WaitForService}});
    // Long enough for the drive and for any patience to run out.
    Run(200);
    ASSERT_TRUE(car.IsWaiting()) << "it has no time limit";

    WorkerCtrl& worker = Worker(REPAIR);
    worker.targetCar = car;
    worker.PlayWorkAnim(0);
    // The script's order: the car is assigned and the animation started first, then the bar gets
    // its worker and runs for 5 seconds. Its callback ends the animation, so the prop is still
    // held at 4.8 seconds and gone at 5.3.
    WorkProgressUI& bar = WorkProgressUI::Take();
    bar.worker = worker;
    bar.Init(worker.workerData, car.GetNode(), {&worker, [&] { worker.GuideStopWorkAnim(-1); }},
             car.GetFirstService(), 5);
    bar.StartDoWork();
    Run(4.8f);
    EXPECT_TRUE(worker.prop);
    Run(0.5f);
    EXPECT_FALSE(worker.prop);
    EXPECT_GT(worker.CurrentGold(), 0);
    EXPECT_EQ(car.GetFirstService()->state, SUCCESS);
}

TEST_F(Workers, TwoTestersWhoWaitByOneStopStandApart) {
    Build(TEST, 4);
    Reopen();
    ASSERT_GE(Places(TEST).workerCtrls.size(), 2u);
    WorkerCtrl& first = Worker(TEST, 0);
    WorkerCtrl& second = Worker(TEST, 1);
    // Sends both testers to the same stop, where their waiting points must be at least 1 apart.
    first.placeIndex = second.placeIndex = 0;
    EXPECT_GE(glm::distance(first.WaitPoint(), second.WaitPoint()), 1.f);
    second.placeIndex = 1;
    EXPECT_EQ(first.WaitPoint(), Worker(TEST, 0).WaitPoint()) << "the first keeps its spot";
}

}  // namespace
}  // namespace game
