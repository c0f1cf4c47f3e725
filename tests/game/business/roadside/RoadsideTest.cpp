/*
 * Runs the gas station and the canteen through their life in a launched game: buying and building
 * places, the orders and pay of customers, the money piles, and what a relaunch brings back. Tests
 * set up state through the data, the purchase offer or taps, let game time pass, then compare the
 * controllers, the scene, the cash and the stored save. Most checks run on game time, so a state
 * is awaited before it is read. A relaunch replaces the controllers and tables, so whatever was
 * taken from them earlier has to be fetched again.
 */
#include "engine/render/WorldText.h"
#include "engine/scene/Scene.h"
#include "game/business/buildings/OtherBuildData.h"
#include "game/business/roadside/CanteenCtrl.h"
#include "game/business/roadside/CanteenData.h"
#include "game/business/roadside/GasStationCtrl.h"
#include "game/business/roadside/GasStationData.h"
#include "game/business/roadside/GasStation_UICtrl.h"
#include "game/business/traffic/CarNPCCtrl.h"
#include "game/business/traffic/CarNPCMgr.h"
#include "game/business/traffic/SpecialCarMgr.h"
#include "game/data/save/SavePath.h"
#include "game/data/tables/BusinessTables.h"
#include "game/data/tables/CarTables.h"
#include "game/data/tables/WorkshopTables.h"
#include "game/framework/camera/CameraCtrl.h"
#include "game/framework/events/EventMgr.h"
#include "game/framework/scene/GameMgr.h"
#include "game/framework/scene/SceneMgr.h"
#include "game/framework/text/LanMgr.h"
#include "game/support/WorkshopTest.h"
#include "game/workshop/cars/CarMgr.h"
#include "game/workshop/cars/ServiceRules.h"
#include "game/workshop/construction/BuildOffer.h"
#include "game/workshop/money/OtherSpaceMoney.h"
#include "game/workshop/places/WorkSpaceMgr.h"
#include "game/workshop/records/UnlockCdData.h"

namespace game {
namespace {

using GameUtils::NumToList;

/// The gas station and the canteen of a running game, with no workshop customers. The road's own
/// traffic is stopped too, so that each customer here is one that the test sends.
class Roadside : public WorkshopTest {
protected:
    static constexpr SERVICE_TYPE kBoth[] = {SERVICE_TYPE::Gastation, SERVICE_TYPE::Canteen};

    // Each test starts from a game that has been saved and relaunched, with the customers and the
    // road already stopped.
    Roadside() { Reopen(); }

    // Saves first, so that values written straight into the data survive the relaunch and the
    // controllers start from them. This is how a count set by BuildPlaces reaches the map.
    void Reopen() {
        Data().SaveGame();
        Step();
        Crash();
    }
    /// Launches again without saving.
    void Crash() {
        // The managers are switched off after each launch, because the launch brings up its own
        // and they would send cars. The second of running that follows lets the game settle before
        // a test looks at it.
        LaunchToHomeScreen();
        GameMgr::Instance().carMgr->SetEnabled(false);
        StopTheRoad();
        Run(1);
    }
    // Either manager may be absent, so each is looked up with Existing and skipped when there is
    // none.
    static void StopTheRoad() {
        if (const Ref<CarNPCMgr> road = CarNPCMgr::Existing()) road->SetEnabled(false);
        if (const Ref<SpecialCarMgr> queue = SpecialCarMgr::Existing()) queue->SetEnabled(false);
    }

    // The reference belongs to the current launch. Call this again after Reopen, Crash or
    // ReachLevel instead of keeping an earlier result.
    static RoadsideCtrl& Business(SERVICE_TYPE type) { return *RoadsideOf(type); }
    static Ref<RoadsideCtrl> RoadsideOf(SERVICE_TYPE type) {
        const WorkSpaceMgr& places = WorkSpaceMgr::Instance();
        return type == SERVICE_TYPE::Gastation ? Ref<RoadsideCtrl>(places.gasStationCtrl)
                                               : Ref<RoadsideCtrl>(places.canteenCtrl);
    }
    static std::string_view Section(SERVICE_TYPE type) {
        return type == SERVICE_TYPE::Gastation ? SavePath::GASSTATION_DATA : SavePath::CANTEEN_DATA;
    }
    // Returns the saved count itself, so a test can write to it as well as read it. Writing it
    // pays for nothing, adds no worker and plays no opening.
    static int& Built(SERVICE_TYPE type) {
        return type == SERVICE_TYPE::Gastation ? Data().gasStationData->unlockIndex
                                               : Data().canteenData->unlockIndex;
    }
    // The list is read-only but the workers it points to are not, which is how tests set a
    // worker's item levels through it.
    static const WorkerList& Workers(SERVICE_TYPE type) { return *Data().workshopData->GetWorkerList(type); }
    /// So many places in the save, each with its worker.
    static void BuildPlaces(SERVICE_TYPE type, int count) {
        // Only adds workers and removes none: with one worker and a count of 4 it adds three,
        // while with four workers and a count of 2 all four stay. Tests that raise the count step
        // by step therefore keep one worker a place.
        Built(type) = count;
        while (std::ssize(Workers(type)) < count) Data().workshopData->AddWorker(type);
    }
    /// And starts again, so that no level-up popup covers the map.
    void ReachLevel(int level) {
        // Sets the popularity to the figure that the level's own row asks for, then relaunches.
        // Money, listeners and table edits belong after this call.
        Data().SetPopularity(GameConfigDataBase::Require<ShengwanLv>(level).Shengwang);
        Reopen();
    }
    // The row must exist, as the result of Find is dereferenced unchecked. The reference points
    // into the tables, so a test that relaunches keeps a copy.
    static const WorkerUnlockConfig& Row(SERVICE_TYPE type, int index) {
        return *WorkerUnlockConfig::Find(type, index);
    }
    // Places count from 0 in the code and from 1 in the scene, so index 0 looks up the object
    // numbered 1 and then the named child below it.
    static Ref<Node> Look(SERVICE_TYPE type, int index, std::string_view child) {
        return GameMgr::Instance().sceneMgr->GetScene(
            fmt::format(fmt::runtime(Business(type).Business().sceneObject), index + 1) + "/" +
            std::string(child));
    }
    // The path a test taps for a place, with the same shift by one: index 3 is the place numbered
    // 4.
    static std::string PlacePath(SERVICE_TYPE type, int index) {
        return fmt::format("{}/{}", type == SERVICE_TYPE::Gastation ? "Gastations" : "Canteen",
                           fmt::format(fmt::runtime(Business(type).Business().placeName), index + 1));
    }

    /// A customer of the first worker's menu, sent to a place.
    static CarNPCCtrl& SendCustomer(SERVICE_TYPE type, int index) {
        // The type is set before the services are drawn, since the draw depends on it, and the
        // services before the car is sent. The place should be built and free. The returned
        // reference is good only while the car is out of the pool, so take a Ref to watch it
        // leave.
        CarNPCCtrl& car = GamePool::Instance().GetCar<CarNPCCtrl>(Data().allCarModelNames.front());
        car.carType = type;
        car.SetServiceType();
        type == SERVICE_TYPE::Gastation ? car.MoveToGasStation(index) : car.MoveToCanteen(index);
        return car;
    }
    // Keeps the order in which the items were drawn, so {0, 3} and {3, 0} count as different
    // orders.
    static std::vector<int> Items(const CarNPCCtrl& car) {
        std::vector<int> items;
        for (const auto& service : car.serviceDatas) items.push_back(service->typeItemIndex);
        return items;
    }
    // The pay for one service, not for the whole order. It asks the first worker whichever place
    // the car stands at, so a car with two services leaves twice this sum.
    static std::int64_t OnePay(SERVICE_TYPE type, const CarNPCCtrl& car) {
        return ServiceRules::ServiceMoney(*Data().workshopData->GetWorker(type, 0), car.carId);
    }
    // Reads the piles from the stored save and not from the controller, so it shows what a
    // relaunch would find.
    std::vector<std::int64_t> StoredPiles(SERVICE_TYPE type) const {
        std::vector<std::int64_t> piles;
        const Json record = Stored(Section(type));
        for (const Json& pile : record.At("spaceMoney").AsArray()) piles.push_back(pile.AsInteger());
        return piles;
    }
};

TEST_F(Roadside, EveryCountShowsTheBuiltPlacesAndTheNextWithItsMarkerAndLevel) {
    for (const SERVICE_TYPE type : kBoth) {
        // The last count is included, so the finished business with no next place is checked too.
        // At count 2, places 0 and 1 are open, place 2 carries the marker and its level, and later
        // places are hidden.
        for (int count = 0; count <= RoadsideKind::kPlaces; ++count) {
            SCOPED_TRACE(fmt::format("{} places of {}", count, static_cast<int>(type)));
            BuildPlaces(type, count);
            Reopen();
            const RoadsideCtrl& business = Business(type);
            for (int i = 0; i < RoadsideKind::kPlaces; ++i) {
                EXPECT_EQ(business.parkingGo[i]->IsActive(), i <= count);
                EXPECT_EQ(business.spaceAddGo[i]->IsActive(), i == count);
                EXPECT_EQ(business.spaceDatas[i].isUnlock, i < count);
                EXPECT_EQ(Look(type, i, "UnLock")->IsActive(), i < count);
                EXPECT_EQ(Look(type, i, "Lock")->IsActive(), i >= count);
                // The text's own switch is read here. Under a hidden parent IsActive would be
                // false whatever the text was set to, and a wrongly enabled label would go
                // unnoticed.
                EXPECT_EQ(Look(type, i, "Lock/3DText")->IsActiveSelf(), i == count);
            }
            // Once everything is built there is no next place and no row for one, so the index
            // would run past the end.
            if (count < RoadsideKind::kPlaces) {
                EXPECT_EQ(Look(type, count, "Lock/3DText")->Get<WorldText>()->text,
                          fmt::format("Lv.{}", Row(type, count).Level));
            }
        }
        // A finished business can still be tapped, and each place opens its panel.
        ReachLevel(Row(type, RoadsideKind::kPlaces - 1).Level);
        Tap(PlacePath(type, 3));
        ASSERT_TRUE(RunUntilShown("WorkshopUI/Content"));
        Windows().CloseAllUI();
        Run(1);
    }
}

TEST_F(Roadside, APumpIsPaidOnceBuiltByItsCountdownAndSavedWithItsWorker) {
    // A copy: the tables go with the game.
    const WorkerUnlockConfig row = Row(SERVICE_TYPE::Gastation, 0);
    ReachLevel(row.Level);
    // Twice the price, so that a second charge would be affordable and would show: one payment
    // leaves exactly one price, and that sum is checked again after each later tap. The price is
    // widened before it is doubled, so the product cannot overflow an int.
    Data().SetMoney(NumToList(2 * std::int64_t{row.Money}));
    ListenTo(EventName::NEW_GASSTATION);

    Tap("Gastations/GasStation_1");
    EXPECT_EQ(TextOf("UnlockSpaceUI/Content/NameText"), LanMgr::GetStr("加油站{0}号油枪", 1));
    Shot("gas-station-build");
    Tap("UnlockSpaceUI/Content/UnlockButton");
    ASSERT_TRUE(RunUntilGone("UnlockSpaceUI"));
    EXPECT_EQ(Cash(), row.Money);
    EXPECT_EQ(ItemsShown("UnlockCD"), 1);
    // A second may have run off before the save is written: for a building time of 60, a stored 59
    // still passes.
    EXPECT_GE(Stored(SavePath::UNLOCK_CD_DATA).At("mDict").At("6").AsInteger(), row.Time - 1);

    // While it runs, the place offers the countdown and no second purchase.
    Tap("Gastations/GasStation_1");
    EXPECT_TRUE(IsShown("UnlockCDUI"));
    Tap("UnlockCDUI/Content/CloseButton");
    ASSERT_TRUE(RunUntilGone("UnlockCDUI"));
    EXPECT_EQ(Cash(), row.Money);

    // The countdown is brought to its end by the time away, and the short run after it gives the
    // game the frames to notice and open the pump.
    Away(row.Time);
    Run(1.1f);
    EXPECT_EQ(Built(SERVICE_TYPE::Gastation), 1);
    EXPECT_EQ(Stored(SavePath::GASSTATION_DATA).At("unlockIndex").AsInteger(), 1);
    EXPECT_EQ(Stored(SavePath::WORKSHOP).At("gasWorkers").AsArray().size(), 1);
    EXPECT_EQ(ItemsShown("UnlockCD"), 0);
    // The event comes about half a second after the place itself is counted and saved, so it is
    // looked for only now. The count of exactly one also catches an opening that is played twice.
    Run(0.5f);
    EXPECT_EQ(std::ranges::count(heard, EventName::NEW_GASSTATION.name), 1)
        << "the new pump calls a customer";
    EXPECT_TRUE(IsShown("Gastations/GasStation_2/Gas_Add_Build"));

    Tap("Gastations/GasStation_1");
    ASSERT_TRUE(RunUntilShown("WorkshopUI/Content"));
    Shot("gas-station-panel");
    // The same tap that once offered the purchase now opens the panel, and costs nothing.
    EXPECT_EQ(Cash(), row.Money);
}

TEST_F(Roadside, AFinishedPlaceIsSavedAtOnceAndSurvivesACrashBeforeItsEffects) {
    for (const SERVICE_TYPE type : kBoth) {
        // Opens the place directly, without payment or countdown, to look at nothing but what the
        // opening writes.
        Business(type).OnUnlock();
        // This single frame is all the time the save gets. Crash does not save, so what is found
        // afterwards was stored by the opening itself.
        Step();
        // Killed before the opening's half second: the place, one worker, and the next offer.
        Crash();
        EXPECT_EQ(Built(type), 1);
        EXPECT_EQ(Workers(type).size(), 1);
        EXPECT_TRUE(Business(type).spaceDatas[0].isUnlock);
        // Offers count from 0, so index 1 is the second place.
        EXPECT_EQ(BuildOffer::For(Business(type).Kind().space).index, 1);
    }
}

TEST_F(Roadside, APlaceWithoutABuildingTimeOpensAtOnceWhenPaid) {
    ReachLevel(Row(SERVICE_TYPE::Canteen, 0).Level);
    // The edit lasts only as long as the loaded tables. It has to follow ReachLevel, whose
    // relaunch would bring the old time back, and come before the purchase that reads it.
    const_cast<WorkerUnlockConfig&>(Row(SERVICE_TYPE::Canteen, 0)).Time = 0;
    const BuildOffer offer = BuildOffer::For(WORK_SPACE::CANTEEN);
    // Exactly the price, so the cash must end at 0.
    Data().SetMoney(NumToList(offer.price));
    // An empty result means that the purchase went through; a value would be the reason for a
    // refusal.
    EXPECT_EQ(offer.Buy(), std::nullopt);
    EXPECT_EQ(Cash(), 0);
    EXPECT_EQ(Built(SERVICE_TYPE::Canteen), 1);
    EXPECT_LE(Data().GetUnlockCD(WORK_SPACE::CANTEEN), 0);
    Run(1);
    EXPECT_TRUE(IsShown("Canteen/Canteen_2/Add_Build"));
}

TEST_F(Roadside, AConstructionGoesOnWhileTheGameIsClosedAndEndsAtTheNextStart) {
    // A copy: the tables go with the game.
    const WorkerUnlockConfig row = Row(SERVICE_TYPE::Gastation, 0);
    ReachLevel(row.Level);
    Data().SetMoney(NumToList(row.Money));
    ASSERT_EQ(BuildOffer::For(WORK_SPACE::GASSTATION).Buy(), std::nullopt);
    Step();

    // Time away is played by moving the clock and then launching again without a save. The frame
    // before this has already stored the running countdown.
    machine.application->now = machine.application->now.AddSeconds(row.Time / 2);
    Crash();
    Run(0.1f);
    // Halving drops the remainder: for a time of 61 the clock moves 30 and up to 31 may be left,
    // so the bound is a difference and not a second halving.
    EXPECT_LE(Data().GetUnlockCD(WORK_SPACE::GASSTATION), row.Time - row.Time / 2);
    EXPECT_GT(Data().GetUnlockCD(WORK_SPACE::GASSTATION), 0);
    EXPECT_EQ(ItemsShown("UnlockCD"), 1);

    // With the first half this makes one and a half building times, so the countdown is surely
    // over. One place and one worker show that the late finish is carried out once.
    machine.application->now = machine.application->now.AddSeconds(row.Time);
    Crash();
    Run(1);
    EXPECT_EQ(Built(SERVICE_TYPE::Gastation), 1);
    EXPECT_EQ(Workers(SERVICE_TYPE::Gastation).size(), 1);
    EXPECT_EQ(ItemsShown("UnlockCD"), 0);
    EXPECT_EQ(BuildOffer::For(WORK_SPACE::GASSTATION).index, 1);
}

TEST_F(Roadside, ACustomerOrdersDistinctItemsOfTheFirstWorkersMenu) {
    // A menu given as item levels, where 0 is an item the worker cannot serve, and the number of
    // items a customer should order from it.
    struct Case {
        SERVICE_TYPE type;
        std::vector<int> firstWorker;  ///< Item levels.
        std::size_t ordered;
    };
    // The gas station sells one item even when three are known. The canteen sells as many as are
    // known, up to three: one known gives 1, two give 2, and five give 3.
    const Case cases[] = {
        {SERVICE_TYPE::Gastation, {1, 2, 1, 0, 0, 0}, 1},
        {SERVICE_TYPE::Canteen, {1, 0, 0, 0, 0, 0}, 1},
        {SERVICE_TYPE::Canteen, {1, 0, 0, 4, 0, 0}, 2},
        {SERVICE_TYPE::Canteen, {1, 1, 1, 1, 1, 0}, 3},
    };
    for (const SERVICE_TYPE type : kBoth) BuildPlaces(type, 4);
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::PrintToString(test.firstWorker));
        Workers(test.type)[0]->skillItemLv = test.firstWorker;
        // The other places' workers know everything, and change nothing.
        for (std::size_t i = 1; i < Workers(test.type).size(); ++i)
            Workers(test.type)[i]->skillItemLv.assign(6, 9);
        std::set<std::vector<int>> orders;
        CarNPCCtrl& car = GamePool::Instance().GetCar<CarNPCCtrl>(Data().allCarModelNames.front());
        car.carType = test.type;
        // The draw is random, so each menu is drawn many times. If both orders of two items are
        // equally likely, 40 draws miss one of them with a chance of 2 in 2^40. Drawing again on
        // the same car also shows that the new services replace the old ones, as the size stays
        // the same.
        for (int draw = 0; draw < 40; ++draw) {
            car.SetServiceType();
            const std::vector<int> items = Items(car);
            ASSERT_EQ(items.size(), test.ordered);
            EXPECT_EQ(std::set<int>(items.begin(), items.end()).size(), items.size());
            // An item is an index into the levels, and a level of 0 there would mean that the
            // customer ordered something not on the menu.
            for (const int item : items) EXPECT_NE(test.firstWorker.at(item), 0);
            for (const auto& service : car.serviceDatas) {
                EXPECT_EQ(service->serviceType, test.type);
                EXPECT_EQ(service->state, SERVICE_STATE::NOMAL);
            }
            orders.insert(items);
        }
        if (test.ordered == 2) {
            EXPECT_EQ(orders.size(), 2) << "both orders of the two items";
        }
        // The car was never sent anywhere, so the test hands it back itself before the next case
        // takes one.
        GamePool::Instance().RecoveryObj(car.GetNode());
    }
}

TEST_F(Roadside, ACustomerTakesItsPlaceAtOnceIsServedAndFillsThePileThatATapCollects) {
    BuildPlaces(SERVICE_TYPE::Canteen, 2);
    // Two known items, so the customer orders both and the pile should end at twice the pay.
    Workers(SERVICE_TYPE::Canteen)[0]->skillItemLv = {1, 0, 3, 0, 0, 0};
    Reopen();
    ListenTo(EventName::NEW_CANTEEN);

    // Sent to the second place while the first is free, so that a mix-up of places would show in
    // the piles.
    CarNPCCtrl& car = SendCustomer(SERVICE_TYPE::Canteen, 1);
    const RoadsideCtrl& canteen = Business(SERVICE_TYPE::Canteen);
    ASSERT_EQ(canteen.BuiltCount(), 2);
    ASSERT_TRUE(canteen.spaceDatas[1].isUnlock);
    ASSERT_EQ(car.serviceDatas.size(), 2);
    EXPECT_TRUE(canteen.spaceDatas[1].isUsed) << "from the moment it is sent";
    EXPECT_EQ(canteen.FirstUsablePlace(), 0);
    const std::int64_t pay = OnePay(SERVICE_TYPE::Canteen, car);
    ASSERT_GT(pay, 0);
    // This Ref turns empty when the car goes back to the pool, which is awaited below. The plain
    // reference cannot tell.
    const Ref<CarNPCCtrl> customer = car;

    // One bar a service, a second each.
    ASSERT_TRUE(RunUntil([&] { return canteen.GetMoneyList()[1] > 0; }, 20));
    EXPECT_EQ(canteen.GetMoneyList()[1], pay);
    EXPECT_EQ(customer->serviceDatas.front()->state, SERVICE_STATE::SUCCESS);
    Shot("canteen-serving");
    // The event is the sign that the place is free again. By then the second service is paid too,
    // so the pile holds 2 * pay.
    ASSERT_TRUE(RunUntilHeard(EventName::NEW_CANTEEN.name, 3));
    EXPECT_EQ(canteen.GetMoneyList(), (std::vector<std::int64_t>{0, 2 * pay, 0, 0}));
    EXPECT_FALSE(canteen.spaceDatas[1].isUsed);
    ASSERT_TRUE(RunUntil([&] { return !customer; }, 30)) << "back in the pool at the end of the road";

    const std::int64_t before = Cash();
    Tap("WorkSpaceMoney");
    EXPECT_EQ(Cash(), before + 2 * pay);
    EXPECT_EQ(canteen.GetMoneyList()[1], 0);
    Step();
    EXPECT_EQ(StoredPiles(SERVICE_TYPE::Canteen), (std::vector<std::int64_t>{0, 0, 0, 0}));
    // No save is asked for after the tap, so the relaunch sees only what the collection stored.
    // Were the cash and the pile not stored together, the money would be lost or come back a
    // second time.
    Crash();
    EXPECT_EQ(Cash(), before + 2 * pay) << "the collection is lasting";
    EXPECT_EQ(Business(SERVICE_TYPE::Canteen).GetMoneyList()[1], 0);
}

TEST_F(Roadside, PilesComeBackAtTheirPlacesAndACollectedOneDoesNot) {
    BuildPlaces(SERVICE_TYPE::Gastation, 4);
    Reopen();
    RoadsideCtrl& station = Business(SERVICE_TYPE::Gastation);
    station.UpdataMoney(0, 120);
    station.UpdataMoney(3, 40);
    station.UpdataMoney(3, 2);
    // A place below 0 is ignored: the 1000 turns up in no pile, while the two payments to place 3
    // add up to 42.
    station.UpdataMoney(-1, 1000);
    EXPECT_EQ(station.GetMoneyList(), (std::vector<std::int64_t>{120, 0, 0, 42}));
    Reopen();
    EXPECT_EQ(Business(SERVICE_TYPE::Gastation).GetMoneyList(), (std::vector<std::int64_t>{120, 0, 0, 42}));
    // One money sign for each pile that is not empty.
    EXPECT_EQ(ItemsShown("WorkSpaceMoney"), 2);

    const std::int64_t before = Cash();
    Tap("WorkSpaceMoney");
    Step();
    Crash();
    const std::vector<std::int64_t> left = Business(SERVICE_TYPE::Gastation).GetMoneyList();
    // The tap may take either pile, so the sum is checked and not the split. If the 120 is taken,
    // 120 + 0 + 42 gives 162; if the 42 is taken, 42 + 120 + 0 gives the same.
    EXPECT_EQ(Cash() - before + left[0] + left[3], 162) << "each amount is paid or waits, once";
    EXPECT_EQ(ItemsShown("WorkSpaceMoney"), 1);
}

TEST_F(Roadside, ACustomerSavedAtItsPlaceIsServedThereAfterACrashAndPaysOnlyWhatIsLeft) {
    BuildPlaces(SERVICE_TYPE::Canteen, 1);
    Workers(SERVICE_TYPE::Canteen)[0]->skillItemLv = {1, 1, 1, 0, 0, 0};
    Reopen();
    CarNPCCtrl& car = SendCustomer(SERVICE_TYPE::Canteen, 0);
    // Worked out now, because the car does not outlive the relaunch and the sum is needed after
    // it.
    const std::int64_t pay = OnePay(SERVICE_TYPE::Canteen, car);
    const RoadsideCtrl& canteen = Business(SERVICE_TYPE::Canteen);
    ASSERT_TRUE(RunUntil([&] { return canteen.GetMoneyList()[0] > 0; }, 20));
    // A service is paid; the save now holds the two left, and its pay.
    Data().SaveGame();
    Step();
    EXPECT_EQ(Stored(SavePath::CANTEEN_DATA)
                  .At("canteenInfos")
                  .AsArray()
                  .front()
                  .At("serviceDatas")
                  .AsArray()
                  .size(),
              2);

    Crash();
    const RoadsideCtrl& restored = Business(SERVICE_TYPE::Canteen);
    EXPECT_TRUE(restored.spaceDatas[0].isUsed);
    ASSERT_TRUE(RunUntil([&] { return !restored.spaceDatas[0].isUsed; }, 10));
    // One service was paid before the relaunch and two after it. Had the whole order been
    // restored, the pile would reach 4 * pay.
    EXPECT_EQ(restored.GetMoneyList()[0], 3 * pay) << "three services, each paid once";
}

TEST_F(Roadside, OnlyTheFirstWorkerDecidesThePayAtEveryPlace) {
    BuildPlaces(SERVICE_TYPE::Gastation, 3);
    // Levels that would raise the pay at the third place if its own worker counted there.
    Workers(SERVICE_TYPE::Gastation)[2]->skillItemLv.assign(6, 20);
    Reopen();
    CarNPCCtrl& first = SendCustomer(SERVICE_TYPE::Gastation, 0);
    CarNPCCtrl& third = SendCustomer(SERVICE_TYPE::Gastation, 2);
    const std::int64_t pay = OnePay(SERVICE_TYPE::Gastation, first);
    ASSERT_EQ(OnePay(SERVICE_TYPE::Gastation, third), pay);
    const RoadsideCtrl& station = Business(SERVICE_TYPE::Gastation);
    ASSERT_TRUE(RunUntil([&] { return station.GetMoneyList()[2] > 0 && station.GetMoneyList()[0] > 0; }, 20));
    // Each gas customer has one service, so a pile is complete at its first payment and both can
    // be compared at once.
    EXPECT_EQ(station.GetMoneyList(), (std::vector<std::int64_t>{pay, 0, pay, 0}));
}

TEST_F(Roadside, TheFirstPlacesPresentationGlidesToTheBusinessAndOpensItsFirstPlace) {
    ListenTo(EventName::NEW_CANTEEN);
    RoadsideCtrl& canteen = Business(SERVICE_TYPE::Canteen);
    canteen.UnlockSpace();
    Run(3);
    EXPECT_TRUE(canteen.spaceDatas[0].isUnlock);
    EXPECT_TRUE(Look(SERVICE_TYPE::Canteen, 0, "UnLock")->IsActive());
    EXPECT_EQ(std::ranges::count(heard, EventName::NEW_CANTEEN.name), 1);
    const Vec3 view = canteen.ViewPos()->Position();
    const Ray ray = GameMgr::Instance().cameraCtrl->mainCamera->ScreenRay(kScreenSize / 2.0f);
    // Follows the view from the middle of the screen down to the ground at y = 0. From a height of
    // 10 with direction.y at -0.5 the quotient is -20, so the point lies 20 lengths along the ray,
    // where y is 10 - 10 = 0. The camera must not look level, or this divides by 0.
    const Vec3 middle = ray.origin - ray.direction * (ray.origin.y / ray.direction.y);
    EXPECT_LT(glm::distance(Vec2(middle.x, middle.z), Vec2(view.x, view.z)), 6.f);
}

TEST_F(Roadside, TheGasStationsOwnLevelIsSoldOnceALevelAndSavedUpToTheTop) {
    Data().SetMoney(NumToList(1'000'000));
    Windows().Open<GasStation_UICtrl>("GasStationUI");
    ASSERT_TRUE(RunUntilShown("GasStationUI/Content/Lvup/Item/LvButton"));
    Run(0.5f);
    Shot("gas-station-level");
    const auto& rows = Data().gasStationConfigs;
    ASSERT_GE(rows.size(), 2u);
    std::int64_t paid = 0;
    // The first row is the level the station starts with, so there is one purchase fewer than
    // rows: three rows give levels 1 and 2.
    for (std::size_t level = 1; level < rows.size(); ++level) {
        // The price is read before the tap, because the current row moves on with the level.
        paid += GasStationUpgrade::Row().NeedMoney;
        Tap("GasStationUI/Content/Lvup/Item/LvButton");
        EXPECT_EQ(Data().otherBuildData->gasStationData.levelIndex, static_cast<int>(level));
    }
    EXPECT_EQ(Cash(), 1'000'000 - paid);
    Step();
    EXPECT_EQ(Stored(SavePath::OTHERBUILD_DATA).At("gasStationData").At("levelIndex").AsInteger(),
              static_cast<std::int64_t>(rows.size() - 1));
    Run(0.5f);
    EXPECT_TRUE(IsShown("GasStationUI/Content/Lvup/Item/Spend/Max"));
    EXPECT_FALSE(IsShown("GasStationUI/Content/Lvup/Item/LvButton"));

    // The station's own pile, which no customer fills, counts the diamond upgrade and the membership.
    Data().otherBuildData->gasStationData.money = 1000;
    // This sum is kept apart from the piles at the pumps, which GetMoneyList returns.
    EXPECT_EQ(WorkSpaceMgr::Instance().gasStationCtrl->Money(), 1000);
}

}  // namespace
}  // namespace game
