/*
 * Lets the road's own traffic run and checks the cars that pass, the queue that releases them, and
 * the customers who wait for a place at the canteen or the gas station. The traffic manager keeps
 * the passing and the waiting cars, a second queue spaces out their actions, and events about
 * arrivals and freed places move customers in. Cars come from a pool, so a Ref that turns empty is
 * the sign that a car has left. Lists are copied before a step that changes them, which keeps the
 * same cars in view.
 */
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "game/business/roadside/CanteenCtrl.h"
#include "game/business/roadside/CanteenData.h"
#include "game/business/roadside/GasStationCtrl.h"
#include "game/business/roadside/GasStationData.h"
#include "game/business/traffic/CarNPCCtrl.h"
#include "game/business/traffic/CarNPCMgr.h"
#include "game/business/traffic/SpecialCarMgr.h"
#include "game/framework/events/EventMgr.h"
#include "game/framework/launch/GameLaunch.h"
#include "game/framework/pool/GamePool.h"
#include "game/framework/scene/GameMgr.h"
#include "game/support/WorkshopTest.h"
#include "game/usedcar/building/UsedCarCtrl.h"
#include "game/workshop/cars/CarMgr.h"
#include "game/workshop/places/WorkSpaceMgr.h"

namespace game {
namespace {

// Collects the cars from the scene and not from the traffic manager, so it also finds those that
// no list tracks, such as the cars of lane 2.
template <class Car>
std::vector<Ref<Car>> OnTheRoad() {
    return Scene::Current().Top().GetAllInChildren<Car>();
}

// Leaves the traffic running from launch, as its timing is part of what is tested.
class RoadTraffic : public WorkshopTest {
protected:
    static CarNPCMgr& Traffic() { return CarNPCMgr::Instance(); }

    /// Which way the road cars drive, from where they stand now and a moment later.
    std::pair<int, int> Headings() {
        std::vector<std::pair<Ref<CarNPCCtrl>, float>> before;
        for (const Ref<CarNPCCtrl>& car : OnTheRoad<CarNPCCtrl>())
            before.emplace_back(car, car->GetNode().Position().x);
        // Measuring moves the game on by half a second, so cars may arrive, leave or be released
        // during the call.
        Run(0.5f);
        int west = 0, east = 0;
        for (const auto& [car, x] : before) {
            // A car that went back to the pool in the meantime has no position to compare.
            if (!car || !car->GetNode().IsActive()) continue;
            // A car must cover more than half a unit to count, so standing cars fall in neither
            // group. From x = 10 to x = 7 the move is -3, which counts as west.
            const float moved = car->GetNode().Position().x - x;
            west += moved < -0.5f;
            east += moved > 0.5f;
        }
        return {west, east};
    }
};

TEST_F(RoadTraffic, CarsPassBothWaysFromTheFirstFrame) {
    // The first batch is queued on the first frame and leaves the queue a second later.
    ASSERT_TRUE(RunUntil([] { return !OnTheRoad<CarNPCCtrl>().empty(); }, 1.5f));
    Run(1);
    const auto [west, east] = Headings();
    EXPECT_GE(west, 1);
    EXPECT_GE(east, 1);
    EXPECT_EQ(Traffic().PassingCars().size(), 1u) << "lane 1 is tracked, lane 2 is not";
}

TEST_F(RoadTraffic, TheQueueReleasesOneActionASecondInOrderEvenWhenOneQueuesAnother) {
    SpecialCarMgr& queue = SpecialCarMgr::Instance();
    Run(1.1f);  // past the first batch
    std::vector<int> ran;
    // The first action queues another while the queue is running it. The second is already waiting
    // by then, so the new one goes behind it and the order is 1, 2, 3.
    queue.AddCarAction({kNoOwner, [&] {
                            ran.push_back(1);
                            queue.AddCarAction({kNoOwner, [&] { ran.push_back(3); }});
                        }});
    queue.AddCarAction({kNoOwner, [&] { ran.push_back(2); }});
    std::vector<std::size_t> countByFrame;
    for (int frame = 0; frame < 200; ++frame) {
        Step();
        countByFrame.push_back(ran.size());
    }
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    // Compares neighbouring frames: a jump from 1 to 3 would mean that two actions left the queue
    // in one frame.
    for (std::size_t frame = 1; frame < countByFrame.size(); ++frame)
        EXPECT_LE(countByFrame[frame] - countByFrame[frame - 1], 1u);
}

TEST_F(RoadTraffic, WithoutABusinessEachBatchSendsAUsedCarPasserBy) {
    ASSERT_TRUE(RunUntil([] { return !OnTheRoad<UsedCarCtrl>().empty(); }, 1.5f));
    EXPECT_TRUE(Traffic().WaitingCars(SERVICE_TYPE::Canteen).empty());
    EXPECT_TRUE(Traffic().WaitingCars(SERVICE_TYPE::Gastation).empty());
}

TEST_F(RoadTraffic, TheUsedCarChatTutorialClearsLaneOneAndKeepsLaneTwo) {
    ASSERT_TRUE(RunUntil([] { return CarNPCMgr::Instance().PassingCars().size() >= 2; }, 20));
    // A copy, because the call below empties the manager's list and these cars are looked at
    // afterwards.
    const std::vector<Ref<CarNPCCtrl>> lane1 = Traffic().PassingCars();
    Traffic().OnUsedcarChatGuide();
    EXPECT_TRUE(Traffic().PassingCars().empty());
    for (const Ref<CarNPCCtrl>& car : lane1) EXPECT_FALSE(car) << "its controller went with it to the pool";

    // Long enough for new batches to come, so an empty lane 1 means that it is held clear and was
    // not just cleared once.
    Run(20);
    EXPECT_TRUE(Traffic().PassingCars().empty());
    EXPECT_GE(Headings().second, 1) << "lane 2 drives on";

    Traffic().OnUsedcarChatGuideComp();
    EXPECT_TRUE(RunUntil([] { return !CarNPCMgr::Instance().PassingCars().empty(); }, 10));
}

TEST_F(RoadTraffic, TheKeyThatFillsTheSecondSeatsPileIsForDevelopersOnly) {
    const RoadsideCtrl& canteen = *WorkSpaceMgr::Instance().canteenCtrl;
    bool& isDebug = GameLaunch::Instance().isDebug;
    // Switches developer mode off and keeps the old value for the end of the test.
    const bool wasDebug = std::exchange(isDebug, false);
    // As when a player types a name with a "k" in it.
    Input::Current().PressKey(Key{'k'});
    Run(0.2f);
    EXPECT_EQ(canteen.GetMoneyList()[1], 0);

    isDebug = true;
    Input::Current().PressKey(Key{'k'});
    // Spans several frames, so a key that stayed pressed would add 10 more than once.
    Run(0.2f);
    EXPECT_EQ(canteen.GetMoneyList()[1], 10) << "10 for the one frame that had the key";
    EXPECT_EQ(canteen.GetMoneyList()[0], 0);
    // The flag is put back even after a failed check, since the checks above are EXPECTs and do
    // not leave the test.
    isDebug = wasDebug;
}

/// The road with the gas station and the canteen built, and no workshop customers.
class RoadCustomers : public RoadTraffic {
protected:
    static constexpr SERVICE_TYPE kBoth[] = {SERVICE_TYPE::Canteen, SERVICE_TYPE::Gastation};

    // Writes the counts and workers before the relaunch, so that the businesses start with them.
    // The workshop's customers are stopped after it, because the launch brings up a manager of its
    // own.
    void Open(int places) {
        for (const SERVICE_TYPE business : kBoth) {
            (business == SERVICE_TYPE::Canteen ? Data().canteenData->unlockIndex
                                               : Data().gasStationData->unlockIndex) = places;
            while (std::ssize(*Data().workshopData->GetWorkerList(business)) < places)
                Data().workshopData->AddWorker(business);
        }
        Reopen();
        GameMgr::Instance().carMgr->SetEnabled(false);
    }
    // Fetch it again after Open, whose relaunch replaces the controllers.
    static RoadsideCtrl& Business(SERVICE_TYPE business) {
        const WorkSpaceMgr& places = WorkSpaceMgr::Instance();
        return business == SERVICE_TYPE::Canteen ? static_cast<RoadsideCtrl&>(*places.canteenCtrl)
                                                 : static_cast<RoadsideCtrl&>(*places.gasStationCtrl);
    }
    // Full means that the queue has its greatest length and that each car in it has come to a
    // stop. Without the second part, the distances would be measured between cars still driving
    // up.
    static bool IsFull(SERVICE_TYPE business) {
        const auto& cars = CarNPCMgr::Instance().WaitingCars(business);
        return cars.size() == CarNPCMgr::kMostWaiting &&
               std::ranges::all_of(
                   cars, [](const Ref<CarNPCCtrl>& car) { return car && !car->spMove->IsMoving(); });
    }
    static const Event<int>& FreeEvent(SERVICE_TYPE business) {
        return business == SERVICE_TYPE::Canteen ? EventName::NEW_CANTEEN : EventName::NEW_GASSTATION;
    }
};

TEST_F(RoadCustomers, CustomersQueueUpToFiveAtTheirWaitPointAndTheFirstGoesInWhenAPlaceFrees) {
    // No customer stands at the place, so nothing frees it until the flag is cleared by hand
    // below.
    Open(1);
    // The one place is taken for as long as the test wants.
    for (const SERVICE_TYPE business : kBoth) Business(business).spaceDatas.at(0).isUsed = true;
    ASSERT_TRUE(
        RunUntil([] { return IsFull(SERVICE_TYPE::Canteen) && IsFull(SERVICE_TYPE::Gastation); }, 120));
    // More traffic passes with both queues full, which would bring a sixth car if the limit did
    // not hold.
    Run(20);
    for (const SERVICE_TYPE business : kBoth) {
        const std::vector<Ref<CarNPCCtrl>> queue = Traffic().WaitingCars(business);
        EXPECT_EQ(queue.size(), 5u) << "no sixth";
        EXPECT_EQ(Traffic().WaitingCount(business), 5);
        // Only the car at the front is asked. Those behind get this mark when they reach the wait
        // point themselves.
        EXPECT_TRUE(queue.front()->isWaiting);
        // The road runs along z = -12.1; the queue stands off it, on its business's row.
        EXPECT_LT(queue.back()->GetNode().Position().z, -15) << "the last waits clear of the road";
        for (std::size_t i = 1; i < queue.size(); ++i) {
            EXPECT_GT(glm::distance(queue[i]->GetNode().Position(), queue[i - 1]->GetNode().Position()), 3)
                << "each stops behind the one in front";
        }
    }
    EXPECT_GE(OnTheRoad<UsedCarCtrl>().size(), 2u) << "with both queues full, the trade's cars pass by";

    // The first goes in; the one behind moves up to the wait point and waits there in its turn.
    const std::vector<Ref<CarNPCCtrl>> canteen = Traffic().WaitingCars(SERVICE_TYPE::Canteen);
    // The place is freed before the event is sent, because the event makes the front car look for
    // a free place. The car is let in during the dispatch, so the count is 4 without another
    // frame.
    Business(SERVICE_TYPE::Canteen).spaceDatas.at(0).isUsed = false;
    EventMgr::Instance().DispatchEvent(EventName::NEW_CANTEEN, 0);
    EXPECT_EQ(Traffic().WaitingCount(SERVICE_TYPE::Canteen), 4);
    EXPECT_FALSE(canteen[0]->isWaiting);
    EXPECT_EQ(canteen[0]->currentPlace, Business(SERVICE_TYPE::Canteen).parkingGo.at(0));
    ASSERT_TRUE(RunUntil([&] { return canteen[1]->isWaiting; }, 20));

    // A queued car that goes back to the pool, as its body vanishes, lets the one behind drive on, and
    // frees its turn.
    const std::vector<Ref<CarNPCCtrl>> gas = Traffic().WaitingCars(SERVICE_TYPE::Gastation);
    // Noted before the front car goes, to show below that the next one really drove forward and
    // was not merely marked as waiting.
    const Vec3 second = gas[1]->GetNode().Position();
    GamePool::Instance().RecoveryObj(gas[0]->GetNode());
    EXPECT_EQ(Traffic().WaitingCount(SERVICE_TYPE::Gastation), 4);
    ASSERT_TRUE(RunUntil([&] { return gas[1]->isWaiting; }, 20));
    EXPECT_GT(glm::distance(gas[1]->GetNode().Position(), second), 3);
}

TEST_F(RoadCustomers, ACustomerThatArrivesAtAFreePlaceGoesStraightInAndIsNotLeftWaiting) {
    Open(4);
    std::vector<Ref<CarNPCCtrl>> arrived;
    // Notes each car as it arrives. The checks run after the frame is over, when the car should
    // already have been given its place.
    EventMgr::Instance().AddListener(EventName::CAR_ARRIVED_CANTEEN, &Data(),
                                     [&](Ref<CarNPCCtrl> car) { arrived.push_back(car); });
    for (std::size_t count = 1; count <= 3; ++count) {
        ASSERT_TRUE(RunUntil([&] { return arrived.size() >= count; }, 60));
        // The latest arrival, whose place can only just have been given. An earlier car could have
        // been served and be gone by now.
        const Ref<CarNPCCtrl> car = arrived.back();
        EXPECT_FALSE(car->isWaiting) << "sent in on arrival";
        EXPECT_TRUE(car->currentPlace);
        EXPECT_THAT(Traffic().WaitingCars(SERVICE_TYPE::Canteen), testing::Not(testing::Contains(car)));
    }
}

TEST_F(RoadCustomers, AnHourOfTrafficAndCustomersLeavesNoCarStuckAndLevelsOff) {
    Open(4);
    std::size_t nodesWhenWarm = 0;
    int subscriptionsWhenWarm = 0;
    std::vector<std::int64_t> piles;
    // Twelve rounds of 300 seconds make the hour. A car that was there when a round began must be
    // back in the pool by its end, or it counts as stuck.
    for (int round = 0; round < 12; ++round) {
        const std::vector<Ref<CarNPCCtrl>> earlier = OnTheRoad<CarNPCCtrl>();
        Run(300);
        for (const Ref<CarNPCCtrl>& car : earlier) {
            ASSERT_FALSE(car) << "stuck at " << car->GetNode().Position().x << ", "
                              << car->GetNode().Position().z;
        }
        const std::vector<Ref<CarNPCCtrl>> now = OnTheRoad<CarNPCCtrl>();
        const auto customers =
            std::ranges::count_if(now, [](const Ref<CarNPCCtrl>& car) { return bool(car->currentPlace); });
        // Not an equality, as a car may still have its place when its icons are gone. More icons
        // than customers would mean that some were left behind.
        EXPECT_LE(ItemsShown("ServiceTypeUI"), customers) << "each customer's icons went back with it";
        // Taken after four rounds, or 20 minutes, when the pools have had time to fill. Growth
        // before that is expected.
        if (round == 3) {
            nodesWhenWarm = Scene::Current().NodeCount();
            subscriptionsWhenWarm = EventMgr::Instance().SubscriptionCount();
        }
    }
    // A tenth is left for chance: with 1000 nodes when warm, the end must stay below 1100. A
    // steady leak over the remaining 40 minutes would go past that.
    EXPECT_LT(Scene::Current().NodeCount(), nodesWhenWarm * 1.1);
    EXPECT_LE(EventMgr::Instance().SubscriptionCount(), subscriptionsWhenWarm * 1.1);
    for (const SERVICE_TYPE business : kBoth) {
        const std::vector<std::int64_t> money = Business(business).GetMoneyList();
        // Nobody collects here, so the piles only grow. Customers take the lowest free place,
        // which makes the first pile the one sure to hold money.
        EXPECT_GT(money.at(0), 0) << "the first free place is taken first";
    }
}

}  // namespace
}  // namespace game
