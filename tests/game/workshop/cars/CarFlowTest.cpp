/*
 * Runs cars through the workshop in simulated time: from the test stop to the bays for the
 * services they need and away again, or off early when no bay comes free. Many scenes are built
 * and parked first, then reopened so that the cars come back from saved state, after which time
 * passes and events, earnings and places are compared. A space's isUsed flag and the worker's
 * pocket decide whether a car is called to a bay. A Ref turns empty once its object is gone, which
 * is how a test sees that a car has left.
 */
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "game/data/tables/BusinessTables.h"
#include "game/framework/events/EventMgr.h"
#include "game/framework/scene/GameMgr.h"
#include "game/support/WorkshopTest.h"
#include "game/usedcar/orders/UsedCarBusinessData.h"
#include "game/usedcar/story/TaskData.h"
#include "game/workshop/cars/CarMgr.h"
#include "game/workshop/cars/overlays/CarExpression.h"

namespace game {
namespace {

using namespace EventName;
using ::testing::ElementsAre;

class CarFlow : public WorkshopTest {
protected:
    // Puts a billion into the worker's pocket, enough to count as full. Such a worker is sent no
    // car until OnGetMoney empties it.
    static void FillPocket(SERVICE_TYPE type, int index) {
        Data().workshopData->GetWorker(type, index)->currentMoney = 1'000'000'000;
    }
};

TEST_F(CarFlow, ACarVisitsItsBaysInOrderAndLeavesNothingBehind) {
    BuildEverything();
    Park(TEST, 6, {{REPAIR}, {PAINT}, {WASH}});
    ReopenWithoutTraffic();
    // CAR_ARRIVED_PERFORMANCE is listened for although the car needs no such service, so that a
    // wrong visit would break the exact order checked below.
    ListenTo(CAR_ARRIVED_STOP, TEST_COMPLETE, CAR_ARRIVED_REPAIR, CAR_ARRIVED_PAINT, CAR_ARRIVED_PERFORMANCE,
             CAR_ARRIVED_WASH, WASH_COMPLETE);
    const Ref<CarCtrl> car = CarAt(TEST, 6);
    // The entries are pointers to the car's services, so the states read after the run are the
    // finished ones.
    const ServiceList services = car->AllServices();

    ASSERT_TRUE(RunUntilHeard(WASH_COMPLETE, 120));
    EXPECT_THAT(heard, ElementsAre(CAR_ARRIVED_STOP, TEST_COMPLETE, CAR_ARRIVED_REPAIR, CAR_ARRIVED_PAINT,
                                   CAR_ARRIVED_WASH, WASH_COMPLETE));
    for (const auto& service : services) {
        EXPECT_EQ(service->state, SUCCESS);
        EXPECT_GT(Worker(service->serviceType).CurrentGold(), 0);
    }
    EXPECT_TRUE(car->isPerfect);
    Run(1);
    EXPECT_EQ(ItemsShown("CarExpression"), 1);

    ASSERT_TRUE(RunUntil([&] { return !car; }, 60));
    for (const char* item : {"CarExpression", "ServiceTypeUI", "WorkProgressUI"})
        EXPECT_EQ(ItemsShown(item), 0);
    for (const SERVICE_TYPE type : {TEST, REPAIR, PAINT, WASH}) {
        EXPECT_EQ(std::ranges::count(Places(type).spaceDatas, true, &WorkSpaceData::isUsed), 0);
    }
}

TEST_F(CarFlow, EachServiceShowsItsDamageUntilItIsDone) {
    Build(WASH, 1);
    Park(TEST, 0, {{REPAIR}, {WASH}});
    ReopenWithoutTraffic();
    ListenTo(REPAIR_COMPLETE, WASH_COMPLETE);
    const Ref<CarCtrl> car = CarAt(TEST);
    const Node& body = car->GetNode();
    const Animator& stain = body.At<Animator>("CAR/Car/Car_Stain");
    // Counts the damage on show: body parts whose animator is not in "Empty", plus active children
    // of the effect anchors. One repair has to show exactly one of them, whichever it is.
    const auto repairLooks = [&] {
        int shown = 0;
        for (const char* dent :
             {"CAR/Car", "CAR/Car/Car_Bonnet", "CAR/Car/Car_Mirror01", "CAR/Car/Car_Mirror02"})
            shown += body.At<Animator>(dent).CurrentState() != "Empty";
        for (const char* anchor :
             {"Effect/Front_Smoke", "Effect/Back_Smoke", "Effect/Oil_Point", "Effect/Sparks"})
            shown += static_cast<int>(std::ranges::count(body.At(anchor).Children(), true, &Node::IsActive));
        return shown;
    };
    Run(0.2f);
    EXPECT_EQ(stain.CurrentState(), "Stain");
    EXPECT_EQ(repairLooks(), 1);

    ASSERT_TRUE(RunUntilHeard(REPAIR_COMPLETE, 120));
    EXPECT_EQ(repairLooks(), 0);
    // The repair must leave the stain alone, since the wash is still to come.
    EXPECT_EQ(stain.CurrentState(), "Stain");
    ASSERT_TRUE(RunUntilHeard(WASH_COMPLETE, 120));
    EXPECT_EQ(stain.CurrentState(), "Stain_Over");
}

TEST_F(CarFlow, FullPocketsAreSkippedAndCollectingCallsTheLongestWaiting) {
    Build(TEST, 3);
    Build(REPAIR, 2);
    FillPocket(REPAIR, 0);
    for (int stop = 0; stop < 3; ++stop) Park(TEST, stop, {{REPAIR, 0, NOMAL}});
    ReopenWithoutTraffic();
    const std::vector cars{CarAt(TEST, 0), CarAt(TEST, 1), CarAt(TEST, 2)};
    Run(1);
    // Bay 0 has a full pocket, so the first car goes to bay 1 and the other two wait at their
    // stops.
    EXPECT_EQ(CarAt(REPAIR, 1), cars[0]);
    EXPECT_FALSE(CarAt(REPAIR, 0));

    // Collecting hands the bay over within the call, with no time run in between. The second
    // collection finds bay 0 taken by cars[1], so cars[2] stays where it is.
    Worker(REPAIR, 0).OnGetMoney();
    EXPECT_EQ(CarAt(REPAIR, 0), cars[1]);
    Worker(REPAIR, 0).OnGetMoney();
    EXPECT_EQ(CarAt(TEST, 2), cars[2]) << "the bay is taken";
}

TEST_F(CarFlow, ACarThatGetsNoBayLeavesAfterThreeMinutesAndLetsTheNextIn) {
    FillPocket(REPAIR, 0);
    Park(TEST, 0, {{REPAIR, 0, NOMAL}});
    Reopen();
    const Ref<CarCtrl> first = CarAt(TEST);
    Run(175);
    EXPECT_EQ(CarAt(TEST), first);
    EXPECT_EQ(Cars().size(), 1 + Data().TrafficFlow().waitNum + 1) << "the queue on the road has its limit";

    // 175 + 6 = 181 seconds, just past the limit of 180, so the two checks close in on it from
    // both sides.
    Run(6);
    EXPECT_FALSE(first->isPerfect);
    ASSERT_TRUE(CarAt(TEST));
    EXPECT_NE(CarAt(TEST), first);
    // A bay that comes free now must not call the car that has given up.
    Worker(REPAIR).OnGetMoney();
    EXPECT_FALSE(first->currentPlace) << "it has left the queue";
}

TEST_F(CarFlow, ACarGivesUpAtTheGateAndTheNextTakesItsTurn) {
    // The stop is marked as occupied with no car in it, so it does not come free by itself and the
    // car at the gate has to give up.
    Places(TEST).spaceDatas[0].isUsed = true;
    ListenTo(CAR_ARRIVED_WAITSTOP, CAR_LEAVE);
    ASSERT_TRUE(RunUntilHeard(CAR_LEAVE, 1030));
    EXPECT_EQ(ItemsShown("CarExpression"), 1);
    ASSERT_TRUE(RunUntilHeard(CAR_ARRIVED_WAITSTOP));
    EXPECT_THAT(heard, ElementsAre(CAR_ARRIVED_WAITSTOP, CAR_LEAVE, CAR_ARRIVED_WAITSTOP));

    // SetNotUsed does more than clear the flag: the waiting car gets the stop within the same
    // call.
    Places(TEST).SetNotUsed(0);
    EXPECT_TRUE(CarAt(TEST));
}

TEST_F(CarFlow, TheGapBetweenCarsIsTheBillboardsPlusTheFlowsOrTheConvoys) {
    BuildEverything();
    Reopen();
    const auto nextGap = [&] {
        const std::size_t before = Cars().size();
        const double start = Time::Elapsed();
        EXPECT_TRUE(RunUntil([&] { return Cars().size() > before; }));
        return Time::Elapsed() - start;
    };
    // With a billboard Time of 2 and a flowTime of 4, the gap would be (6 - 2) + 4 = 8 seconds,
    // and (6 - 2) + 1 = 5 for the convoy.
    const Seconds billboard = 6 - GameConfigDataBase::GetConfigDatas<BillBoardConfig>().front()->Time;
    // The first gap is thrown away because its measurement may begin anywhere between two cars.
    // The later ones begin right at an arrival.
    nextGap();
    EXPECT_NEAR(nextGap(), billboard + Data().TrafficFlow().flowTime, 0.1);
    GameMgr::Instance().isAdSelfDriving = true;
    EXPECT_NEAR(nextGap(), billboard + 1, 0.1);
}

TEST_F(CarFlow, OnceARequestFindsTheRoadFullTheSpawnerKeepsItFilled) {
    Places(TEST).spaceDatas[0].isUsed = true;
    GameConfig::Instance().trafficFlowFromTimes = {{.gameTime = 0, .flowTime = 1, .waitNum = 5}};
    Run(90);
    EXPECT_EQ(Cars().size(), 5);

    // With a flowTime of 500 the ordinary gap cannot bring a car within 0.7 seconds, so the sixth
    // has to come from the spawner filling the room that was freed.
    GameConfig::Instance().trafficFlowFromTimes = {{.gameTime = 0, .flowTime = 500, .waitNum = 0}};
    Places(TEST).SetNotUsed(0);
    Run(0.7f);
    EXPECT_EQ(Cars().size(), 6);
}

TEST_F(CarFlow, CustomersOfOneModelComeInSeveralColours) {
    ReopenWithoutTraffic();
    std::set<float> reds;
    for (int i = 0; i < 5; ++i) GameMgr::Instance().carMgr->CreateCar();
    for (const Ref<CarCtrl>& car : Cars()) {
        EXPECT_EQ(car->carId, "4");
        // The set keeps distinct values, so cars with the same red count once, and three entries
        // prove at least three colours.
        reds.insert(car->GetNode().Get<MeshRenderer>()->tint.r);
    }
    EXPECT_GE(reds.size(), 3);
}

TEST_F(CarFlow, SavedCarsGoOnWhereTheyStood) {
    BuildEverything();
    // A repair marked FAIL is settled but spoils the result: the car goes on to its performance
    // bay and is not perfect. The second car resumes its paint job, and the third has nothing left
    // to do and leaves.
    Park(REPAIR, 4, {{REPAIR, 0, FAIL}, {PERFORMANCE, 0, NOMAL}});
    Park(PAINT, 1, {{REPAIR, 0, SUCCESS}, {PAINT, 0, NOMAL}});
    Park(WASH, 2, {{REPAIR, 0, SUCCESS}, {WASH, 0, SUCCESS}});
    ReopenWithoutTraffic();
    const Ref<CarCtrl> refused = CarAt(REPAIR, 4);
    const Ref<CarCtrl> washed = CarAt(WASH, 2);
    for (const Ref<CarCtrl>& car : Cars()) {
        // No time has passed since loading, so the cars must be put at their places, not drive
        // there.
        EXPECT_LT(glm::distance(car->GetNode().Position(), car->currentPlace->Position()), 0.1f);
    }
    Run(1);
    EXPECT_EQ(CarAt(PERFORMANCE), refused);
    EXPECT_FALSE(refused->isPerfect);
    EXPECT_FALSE(washed->currentPlace);

    ASSERT_TRUE(RunUntil([] { return Cars().empty(); }, 90));
    EXPECT_GT(Worker(PAINT, 1).CurrentGold(), 0);
    EXPECT_GT(Worker(PERFORMANCE).CurrentGold(), 0);
    EXPECT_EQ(Worker(WASH, 2).CurrentGold() + Worker(REPAIR, 4).CurrentGold(), 0);
}

TEST_F(CarFlow, ACrashNeitherPaysAJobTwiceNorDoublesACarBetweenBays) {
    Build(WASH, 1);
    Park(REPAIR, 0, {{REPAIR, 0, NOMAL}, {WASH, 0, NOMAL}});
    ReopenWithoutTraffic();
    ASSERT_TRUE(RunUntil([] { return Worker(REPAIR).CurrentGold() > 0; }));
    const std::int64_t paid = Worker(REPAIR).CurrentGold();

    // Launching right after the payment shows whether the save already holds the finished repair.
    // If it did not, the job would be done and paid again.
    LaunchWithoutTraffic();
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(CarAt(WASH)); }));
    // The car has its wash bay while the repair bay is still marked as used, so two places are
    // held for one car. Loading at this moment must bring it back once.
    ASSERT_TRUE(Places(REPAIR).spaceDatas[0].isUsed);
    ReopenWithoutTraffic();
    EXPECT_EQ(Cars().size(), 1);
    Run(30);
    EXPECT_EQ(Worker(REPAIR).CurrentGold(), paid);
}

TEST_F(CarFlow, AWantedModelCarriesAMarkUntilItIsTapped) {
    Data().taskData->tasks.push_back(std::make_shared<TaskFinshInfo>(TaskFinshInfo{.carId = 3}));
    BusinessItemData& order = *Data().usedCarBusinessData->itemDatas.front();
    order.carId = "3";
    order.state = BusinessItemData::State::RUNNING;
    // This car was on the road before the order ran. The next to arrive is the wanted one.
    const Ref<CarCtrl> unwanted = Cars().at(0);
    ASSERT_TRUE(RunUntil([] { return Cars().size() == 2; }));
    CarCtrl& wanted = *Cars().back();
    Run(0.7f);
    EXPECT_EQ(unwanted->GetNode().At("MarkPos").ChildCount(), 0);
    EXPECT_EQ(wanted.GetNode().At("MarkPos").ChildCount(), 1);

    wanted.ShowClick();
    EXPECT_EQ(wanted.GetNode().At("MarkPos").ChildCount(), 0);
    EXPECT_FALSE(wanted.GetNode().At("CarOnClick").IsActive());
}

TEST_F(CarFlow, AFaceGoesBackToThePoolWithItsCar) {
    const Ref<CarCtrl> car = Cars().at(0);
    const Ref<CarExpression> face = CarExpression::Take();
    face->ShowRacingBtn(car->GetNode());
    // The face is still there after 4 seconds, so it is the car's return to the pool that ends it,
    // not a short timer.
    Run(4);
    ASSERT_TRUE(face);
    GamePool::Instance().RecoveryObj(car->GetNode());
    Step();
    EXPECT_FALSE(face);
}

TEST_F(CarFlow, AFullyBuiltWorkshopRunsForAnHourWithoutAStuckCar) {
    BuildEverything();
    // Pockets have to be emptied without a player, since full ones would keep cars from the bays
    // and make them give up.
    Data().playerData->isAutoGetMoney = true;
    Data().workshopData->indexBillBoard = GameConfigDataBase::GetLength<BillBoardConfig>() - 1;
    Reopen();
    GameMgr::Instance().isAdSelfDriving = true;
    ListenTo(REPAIR_COMPLETE, PAINT_COMPLETE, PERFORMANCE_COMPLETE, WASH_COMPLETE);

    std::size_t nodesWhenWarm = 0;
    // 12 rounds of 60 looks at 5 seconds each make 3600 seconds. A car present when a round starts
    // has 300 seconds to be gone.
    for (int round = 0; round < 12; ++round) {
        const std::vector<Ref<CarCtrl>> earlier = Cars();
        heard.clear();
        for (int look = 0; look < 60; ++look) {
            Run(5);
            for (const Ref<CarCtrl>& car : Cars()) ASSERT_TRUE(car->isPerfect) << "it gave up waiting";
        }
        for (const Ref<CarCtrl>& car : earlier)
            ASSERT_FALSE(car) << "stuck at " << car->GetNode().Position().x;
        EXPECT_EQ(std::set(heard.begin(), heard.end()).size(), 4);
        // The baseline is taken after the fourth round, 20 minutes in, when the pools have had
        // time to fill. From 1000 nodes then, the end must stay below 1100, which would expose
        // nodes that pile up.
        if (round == 3) nodesWhenWarm = Scene::Current().NodeCount();
    }
    EXPECT_LT(Scene::Current().NodeCount(), nodesWhenWarm * 1.1);
    Shot("busy-workshop");
}

}  // namespace
}  // namespace game
