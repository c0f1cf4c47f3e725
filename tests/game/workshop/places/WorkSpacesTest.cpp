/*
 * Checks how the places of the workshop are built, shown and used by cars and workers. A test
 * usually arranges what is built and parked, reopens the workshop on that state, and then drives
 * it by opening places, sending events or pressing on the screen. Timed behaviour is followed by
 * running the game for a stretch or until an event is heard, so the listener has to be set up
 * before the run that should hear it.
 */
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldText.h"
#include "game/data/tables/WorkshopTables.h"
#include "game/framework/events/EventMgr.h"
#include "game/framework/scene/GameMgr.h"
#include "game/framework/scene/ObjOnClick.h"
#include "game/support/WorkshopTest.h"

namespace game {
namespace {

using namespace EventName;
using WorkSpaces = WorkshopTest;

// Stands in for a bay's own click handler, so that a test can count taps without their usual
// effect.
class TapCounter : public ObjOnClick {
public:
    void OnClick() override { ++taps; }
    int taps = 0;
};

TEST_F(WorkSpaces, TheBuiltPlacesAndTwoMoreShowWithTheMarkerOnTheNext) {
    Build(REPAIR, 2);
    ReopenWithoutTraffic();
    const WorkSpaceBase& bays = Places(REPAIR);
    // With two bays built, 0 and 1 are open, 2 is locked and carries the marker and the level
    // text, 3 is locked without them, and 4 and 5 stay hidden.
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(bays.parkingGo[i]->IsActive(), i < 4);
        EXPECT_EQ(bays.UnlockGo(i).IsActive(), i < 2);
        EXPECT_EQ(bays.LockGo(i)->IsActive(), i == 2 || i == 3);
        EXPECT_EQ(bays.GetSpaceGo(i)->IsActive(), i == 2);
        EXPECT_EQ(bays.LockGo(i)->At("3DText").IsActive(), i == 2);
    }
    // Find counts places from zero, so 2 means the third bay, the one with the marker.
    EXPECT_EQ(bays.LockGo(2)->At<WorldText>("3DText").text,
              "Lv." + std::to_string(WorkerUnlockConfig::Find(REPAIR, 2)->Level));
}

TEST_F(WorkSpaces, ANewBayTakesTheWaitingCarAndSurvivesACrash) {
    Build(PAINT, 1);
    Build(REPAIR, 2);
    // Both cars are done with repair and want paint next. There is one paint bay, so the car in
    // repair bay 0 takes it and the one in bay 1 has to wait.
    for (int bay = 0; bay < 2; ++bay) Park(REPAIR, bay, {{REPAIR, 0, SUCCESS}, {PAINT, 0, NOMAL}});
    ReopenWithoutTraffic();
    Run(1);
    const Ref<CarCtrl> waiting = CarAt(REPAIR, 1);
    ASSERT_TRUE(waiting);
    Places(PAINT).OnUnlock();
    Run(0.6f);
    EXPECT_EQ(CarAt(PAINT, 1), waiting);

    // One frame passes between this opening and the new launch, so the opening must already be
    // stored by then: one bay built plus two openings gives three workers.
    Places(PAINT).OnUnlock();
    Step();
    Launch();
    EXPECT_EQ(Places(PAINT).workerCtrls.size(), 3);
}

TEST_F(WorkSpaces, OpeningsInOneFrameEachCountAndStopAtTheLastPlace) {
    // No frame runs between the calls, so each opening has to build on the one before it at once.
    // Eight are more than the wash has room for: it ends with three workers, the last at place 2.
    for (int i = 0; i < 8; ++i) {
        Places(WASH).OnUnlock();
        Places(TEST).OnUnlock();
    }
    Run(1);
    EXPECT_EQ(Data().workshopData->washWorkers.size(), 3);
    EXPECT_EQ(Worker(WASH, 2).placeIndex, 2);
    EXPECT_EQ(Data().workshopData->unlockCarStopIndex, 7);
    EXPECT_TRUE(std::ranges::all_of(Places(TEST).spaceDatas, &WorkSpaceData::isUnlock));
}

TEST_F(WorkSpaces, APlaceWithoutABuildingTimeOpensAtOnce) {
    // The row is only handed out as const, so the cast is needed to change the table entry itself
    // before the countdown would be created.
    const_cast<WorkerUnlockConfig*>(WorkerUnlockConfig::Find(REPAIR, 1))->Time = 0;
    Places(REPAIR).CreateUnLockCD();
    EXPECT_EQ(Places(REPAIR).UnlockCount(), 2);
}

TEST_F(WorkSpaces, TheFourthStopBringsASecondTesterWhoStays) {
    Build(TEST, 3);
    for (int stop = 0; stop < 3; ++stop) Park(TEST, stop, {{REPAIR}});
    ReopenWithoutTraffic();
    Run(0.2f);
    Places(TEST).OnUnlock();
    Run(0.6f);
    // Each tester must pick a car of their own rather than both going to the first stop.
    EXPECT_EQ(Worker(TEST, 0).targetCar, CarAt(TEST, 0));
    EXPECT_EQ(Worker(TEST, 1).targetCar, CarAt(TEST, 1));

    Launch();
    EXPECT_EQ(Places(TEST).workerCtrls.size(), 2);
}

TEST_F(WorkSpaces, ACarThatArrivesWhileTheTesterRestsIsStillTested) {
    Build(TEST, 2);
    Park(TEST, 0, {{REPAIR}});
    ReopenWithoutTraffic();
    ListenTo(WORKER_TEST_COMPLETE);
    ASSERT_TRUE(RunUntilHeard(WORKER_TEST_COMPLETE));
    Run(0.5f);
    ASSERT_TRUE(Worker(TEST).isBusy);

    CarCtrl& late = GamePool::Instance().GetCar<CarCtrl>(Data().allCarModelNames.front());
    late.currentPlace = Places(TEST).parkingGo[1];
    // The arrival is announced once, while the tester is still busy, so the car must be remembered
    // and taken up after the rest.
    EventMgr::Instance().DispatchEvent(CAR_ARRIVED_STOP, late);
    ASSERT_TRUE(RunUntilHeard(WORKER_TEST_COMPLETE));
    EXPECT_EQ(late.GetFirstService()->state, NOMAL);
}

TEST_F(WorkSpaces, AStarBoughtDuringARepairMovesTheCarToTheNewLift) {
    const int raisedItem = 1;
    Worker(REPAIR).workerData->skillItemLv[raisedItem] = 1;
    Park(REPAIR, 0, {{REPAIR, raisedItem, NOMAL}});
    ReopenWithoutTraffic();
    ListenTo(REPAIR_COMPLETE, REPAIR_ANIM_OVER);
    const Ref<CarCtrl> car = CarAt(REPAIR);
    const auto height = [&] { return car->GetNode().Position().y; };
    ASSERT_TRUE(RunUntil([&] { return height() > 0.5f; }));

    Worker(REPAIR).workerData->buildingLevel = 2;
    // Swaps the bay's model for the second star in the middle of the job. The car has to move
    // under the new model, or it would vanish with the old one, and keep its height on the lift.
    Places(REPAIR).SetScene(0);
    Run(1);
    EXPECT_TRUE(car->GetNode().IsWithin(Places(REPAIR).UnlockGo(0).At("Star_2")));
    EXPECT_TRUE(car->GetNode().IsActive());
    EXPECT_GT(height(), 0.5f);

    ASSERT_TRUE(RunUntilHeard(REPAIR_COMPLETE));
    // The job's completion comes before the end of the animation, and the car holds its bay until
    // the lift has brought it down.
    EXPECT_TRUE(car->currentPlace) << "the lift is not down yet";
    ASSERT_TRUE(RunUntilHeard(REPAIR_ANIM_OVER));
    EXPECT_FALSE(car->currentPlace);
    EXPECT_NEAR(height(), 0, 0.05f);
    EXPECT_TRUE(RunUntil([&] { return !car; }, 60));
}

TEST_F(WorkSpaces, TheGateIsUpOnlyWhileACarPasses) {
    const Animator& gate = *Find("WorkshopFloor/RoadGate").Get<Animator>();
    ASSERT_TRUE(RunUntil([&] { return gate.CurrentState() == "UP"; }));
    ASSERT_TRUE(RunUntil([&] { return gate.CurrentState() == "DOWN"; }, 5));
    Run(12);
    EXPECT_EQ(gate.CurrentState(), "DOWN") << "the car that waits outside does not hold it up";
}

TEST_F(WorkSpaces, OnlyAPressAndReleaseOnTheSpotWithNoWindowOpenIsATap) {
    ReopenWithoutTraffic();
    Run(1);
    Node& bay = *Places(REPAIR).parkingGo[0];
    bay.Get<ObjOnClick>()->Remove();
    const TapCounter& counter = bay.Add<TapCounter>();
    // Presses on the bay, moves by the given slide and lets go, each in a frame of its own. The
    // second after it gives a late click time to be counted.
    const auto press = [&](Vec2 slide) {
        const Vec2 point = Camera::Main()->WorldToScreen(bay.Position());
        Input::Current().PressPointer(0, point);
        Step();
        Input::Current().MovePointer(0, point + slide);
        Step();
        Input::Current().ReleasePointer(0, point + slide);
        Run(1);
    };
    press({0, 0});
    EXPECT_EQ(counter.taps, 1);
    // Neither a slide of 30 nor a press under an open window may count, so the total stays at 1.
    press({30, 0});
    Node::Create("Window", Windows().UIContent);
    press({0, 0});
    EXPECT_EQ(counter.taps, 1);
}

}  // namespace
}  // namespace game
