/*
 * Plays visits to the used-car inspection scene through node taps and a few direct handler calls,
 * then checks the window, the live records and, for a full purchase, the stored save. Enter writes
 * the money, launches the game and starts the scene; a test then picks a spot and buys, inspects
 * or leaves. The accessors return the game's live objects, so a check reads what the tap before it
 * changed. Screens change over several frames, which is why taps are usually followed by a wait
 * for a node to show or go.
 */
#include "engine/render/Camera.h"
#include "game/data/save/AllRecords.h"
#include "game/data/save/SavePath.h"
#include "game/data/tables/CarTables.h"
#include "game/data/tables/UsedCarTables.h"
#include "game/framework/scene/GameMgr.h"
#include "game/support/GameTest.h"
#include "game/usedcar/chat/BusinessBuyChatUI_UICtrl.h"
#include "game/usedcar/check/CheckPark_OnClick.h"
#include "game/usedcar/check/CheckUsedCar.h"
#include "game/usedcar/check/CheckUsedCarUI_UICtrl.h"

namespace game {

namespace {

class CheckSceneTest : public GameTest {
protected:
    // Builds the stored form of an amount from the groups that NumToList yields. The same text
    // seeds the save in Enter and is compared with the save after a purchase, so both sides share
    // one format.
    static std::string MoneyJson(std::int64_t money) {
        std::string groups;
        for (const int group : GameUtils::NumToList(money).groups) {
            // The comma goes in front of a group once there is text before it, so one group gives
            // no comma and several give no trailing one.
            groups += (groups.empty() ? "" : ",") + std::to_string(group);
        }
        return "[" + groups + "]";
    }

    /// Enters the check scene for catalogue car `carId` of task `taskId`, with this much money.
    void Enter(int carId, std::string taskId, std::int64_t money = 10'000'000) {
        // Stored before the launch, because the game takes its balance from the save when it
        // starts; writing it afterwards would leave the running game with its old money.
        Store(SavePath::MONEY, MoneyJson(money));
        LaunchToHomeScreen();
        GameMgr::Instance().EnterCheckUsedCar({carId, 2, std::move(taskId)});
        // The third price tag stands for a scene that is ready to be tapped. A failed ASSERT in a
        // helper returns from the helper only, so the calling test still runs on.
        ASSERT_TRUE(RunUntilShown("CheckUsedCarUI/ShowCarName/Price_3"));
        Run(1);
    }

    // These dereference the running scene, so they belong between Enter and the moment the scene
    // is left. Checks that the scene is gone ask CheckUsedCar::Existing() instead.
    static CheckUsedCar& Scene() { return CheckUsedCar::Instance(); }
    static CheckUsedCarUI_UICtrl& Window() { return *Scene().Window(); }
    static AutomarketData& Market() { return *Data().automarketData; }
    static TaskData& Plot() { return *Data().taskData; }

    /// Looks at spot `index` and inspects its car.
    void Inspect(int spot) {
        // Spots count from 0 and the park nodes from 1, so Inspect(0) taps Park_1.
        Tap("CheckUsedCar/Parks/Park_" + std::to_string(spot + 1));
        ASSERT_TRUE(RunUntilShown("CheckUsedCarUI/Buttons/checkBtn"));
        Tap("CheckUsedCarUI/Buttons/checkBtn");
        ASSERT_TRUE(RunUntilShown("CheckUsedCarUI/Buttons/recycleBtn"));
    }
};

TEST_F(CheckSceneTest, FitsInBothLanguages) {
    for (const char* language : {"en", "zh"}) {
        // Set before Enter, whose launch starts the game anew in that language for each round.
        machine.application->language = language;
        Enter(20, "999");
        Shot("check-overview");
        Inspect(0);
        Shot("check-report");
        // Moves from the inspected car to one not yet inspected. Buying that one stops at the
        // confirmation button, which the last picture needs; an inspected car would lead straight
        // out of the scene.
        Tap("CheckUsedCarUI/Buttons/rightBtn");
        ASSERT_TRUE(RunUntilShown("CheckUsedCarUI/ShowCarName/Name"));
        Shot("check-look");
        Tap("CheckUsedCarUI/Buttons/recycleBtn");
        ASSERT_TRUE(RunUntilShown("CheckUsedCarUI/Buttons/sureBtn"));
        Shot("check-bought");
    }
}

TEST_F(CheckSceneTest, AnInspectedCarCostsItsFullPriceAndIsSavedWithTheMoneyAndThePlot) {
    Enter(1, "1");
    ASSERT_EQ(Scene().Candidates().size(), 3u);
    EXPECT_EQ(TextOf("CheckUsedCarUI/ShowCarName/Price_2/Text"),
              std::to_string(Scene().Candidates()[1].config->orginPrice));
    Inspect(1);
    EXPECT_FALSE(Window().IsFreeCheck());

    const RecycleCarData& candidate = Scene().Candidates()[1];
    // Data, stars and price are copied out while the scene lives, since the candidate reference
    // belongs to a scene that is gone by the last checks. The record is compared by pointer
    // further down, so the warehouse must hold this same object and not a copy.
    const auto bought = candidate.data;
    const int stars = candidate.star;
    const std::int64_t price = candidate.config->orginPrice;
    const std::int64_t before = Cash();
    Tap("CheckUsedCarUI/Buttons/recycleBtn");
    Window().OnBuy();  // a second tap before the curtain comes
    Step();
    // The price is taken once although OnBuy ran twice, and the counters below must also show a
    // single purchase.
    EXPECT_EQ(Cash(), before - price);
    ASSERT_EQ(Market().recycleCarDatas.size(), 1u);
    EXPECT_EQ(Market().recycleCarDatas[0], bought);
    // Catalogue ids count from 1 and carIndex from 0: car 1 is stored with index 0, while the
    // plot's task entry keeps the id 1.
    EXPECT_EQ(bought->carIndex, 0);
    EXPECT_EQ(bought->recyclePrice, price);
    EXPECT_EQ(Market().todayBuyNum, 1);
    EXPECT_EQ(Market().recycleCarNum, 1);
    EXPECT_EQ(GameUtils::ListToNum(Market().todayUsedMoney), price);
    ASSERT_EQ(Plot().tasks.size(), 1u);
    EXPECT_EQ(Plot().tasks[0]->carId, 1);
    EXPECT_EQ(Plot().tasks[0]->TaskId, "1");
    // The plot stood at task 1 and the car was bought for task "1", so it moves on to 2.
    EXPECT_EQ(Plot().taskId, 2);

    // What the frame that took the money committed holds all of the purchase.
    EXPECT_EQ(Stored(SavePath::MONEY).ToString(), MoneyJson(before - price));
    EXPECT_EQ(Stored(SavePath::AUTOMARKET).At("recycleCarDatas").AsArray().size(), 1u);
    EXPECT_EQ(Stored(SavePath::TASK_DATA).At("taskId").AsInteger(), 2);
    const Json owed = Stored(SavePath::TASK_DATA).At("owedReward");
    EXPECT_EQ(owed.At("taskId").AsInteger(), 1) << "the reward is owed until the closing chat pays it";
    EXPECT_EQ(owed.At("star").AsInteger(), stars);

    // An inspected car takes the player straight back to the workshop.
    ASSERT_TRUE(RunUntilGone("CheckUsedCarUI"));
    EXPECT_TRUE(RunUntil([] { return Data().gameState == GameState::MAIN && !CheckUsedCar::Existing(); }));
    // Asked again back in the workshop, to show that leaving the scene neither adds the car a
    // second time nor moves the plot another step.
    EXPECT_EQ(Market().recycleCarDatas.size(), 1u);
    EXPECT_EQ(Plot().taskId, 2);

    // The owner says goodbye over the stars of the car bought.
    ASSERT_TRUE(RunUntilShown("BusinessBuyChatUI"));
    const auto& chat = *Node::FindInScene("BusinessBuyChatUI")->Get<BusinessBuyChatUI_UICtrl>();
    EXPECT_EQ(chat.State(), DealState::After);
    EXPECT_EQ(chat.Stars(), stars);
}

TEST_F(CheckSceneTest, AnUninspectedCarCostsLessAndWaitsForTheConfirmation) {
    Enter(2, "1");
    Tap("CheckUsedCar/Parks/Park_3");
    ASSERT_TRUE(RunUntilShown("CheckUsedCarUI/Buttons/recycleBtn"));
    const std::int64_t before = Cash();
    const std::int64_t price = Scene().Candidates()[2].config->currentPrice;
    Tap("CheckUsedCarUI/Buttons/recycleBtn");
    // The money goes with the tap on recycleBtn, before the confirmation appears. The confirmation
    // only ends the visit; it does not decide about the purchase.
    EXPECT_EQ(Cash(), before - price);
    EXPECT_EQ(Market().recycleCarDatas.at(0)->recyclePrice, price);
    EXPECT_EQ(Plot().tasks.at(0)->carId, 2);
    ASSERT_TRUE(RunUntilShown("CheckUsedCarUI/Buttons/sureBtn"));
    // With the car paid for, the ways to browse, inspect, buy again or close are hidden, which
    // leaves sureBtn as the way out.
    for (const char* hidden : {"recycleBtn", "CloseButton", "leftBtn", "rightBtn", "checkBtn", "backBtn"}) {
        EXPECT_FALSE(IsShown(std::string("CheckUsedCarUI/Buttons/") + hidden)) << hidden;
    }
    EXPECT_TRUE(IsShown("CheckUsedCarUI/ShowCarInfo"));

    // A spot tapped now leaves the way out as it is.
    Scene().GetNode().At("Parks/Park_1").Get<CheckPark_OnClick>()->OnClick();
    Run(1);
    EXPECT_TRUE(IsShown("CheckUsedCarUI/Buttons/sureBtn"));
    Tap("CheckUsedCarUI/Buttons/sureBtn");
    // A second confirmation while the window is closing. It must not disturb the way out or add
    // another car, as the count at the end shows.
    Window().OnSure();
    ASSERT_TRUE(RunUntilGone("CheckUsedCarUI"));
    EXPECT_EQ(Market().recycleCarDatas.size(), 1u);
}

// The plot stands at 1, so an unrelated task, an empty id and a later task all leave it there with
// no reward owed. The purchase is still entered in the task list under the id it was made with,
// even an empty one.
TEST_F(CheckSceneTest, OnlyThePlotsCurrentTaskMovesThePlotOn) {
    for (const std::string task : {"999", "", "5"}) {
        Enter(3, task);
        Tap("CheckUsedCar/Parks/Park_1");
        ASSERT_TRUE(RunUntilShown("CheckUsedCarUI/Buttons/recycleBtn"));
        Tap("CheckUsedCarUI/Buttons/recycleBtn");
        EXPECT_EQ(Plot().taskId, 1) << task;
        EXPECT_FALSE(Plot().owedReward.IsOwed()) << task;
        EXPECT_EQ(Plot().tasks.back()->TaskId, task);
        EXPECT_EQ(Plot().tasks.back()->carId, 3);
        Tap("CheckUsedCarUI/Buttons/sureBtn");
        ASSERT_TRUE(RunUntilGone("CheckUsedCarUI"));
        // The wait is expected to run out. A single look right after the window closes would pass
        // before a chat had time to open.
        EXPECT_FALSE(RunUntilShown("BusinessBuyChatUI", 2)) << task;
    }
    // Enter launches the game again in each round and replaces only the money, so three entries
    // show that the earlier purchases came back from the save.
    EXPECT_EQ(Plot().tasks.size(), 3u);
}

// With 100 in hand the purchase is refused as a whole: no money, car or task entry changes, and
// the buy button stays up for another try.
TEST_F(CheckSceneTest, APlayerShortOfMoneyBuysNothing) {
    Enter(4, "1", 100);
    Tap("CheckUsedCar/Parks/Park_1");
    ASSERT_TRUE(RunUntilShown("CheckUsedCarUI/Buttons/recycleBtn"));
    Tap("CheckUsedCarUI/Buttons/recycleBtn");
    EXPECT_EQ(Cash(), 100);
    EXPECT_TRUE(Market().recycleCarDatas.empty());
    EXPECT_TRUE(Plot().tasks.empty());
    EXPECT_FALSE(Window().HasBought());
    EXPECT_TRUE(IsShown("CheckUsedCarUI/Buttons/recycleBtn"));
}

TEST_F(CheckSceneTest, TheLastCatalogueCarIsOfferedAsItself) {
    const int last = 20;
    Enter(last, "999");
    ASSERT_EQ(Data().autoGuideConfigs.size(), 20u);
    const AutoGuideConfig& row = *Data().autoGuideConfigs.back();
    for (const RecycleCarData& candidate : Scene().Candidates()) {
        // Id 20 is the last of 20 rows and must become index 19; using the id itself as an index
        // would run past the end.
        EXPECT_EQ(candidate.data->carIndex, last - 1);
        // The card's TaskId holds the id of the car, not the plot's task: the scene was entered
        // for task "999", yet the cards carry "20".
        EXPECT_EQ(candidate.config->TaskId, std::to_string(last));
    }
    EXPECT_EQ(Scene().CarName(0), row.Name);
    EXPECT_TRUE(Node::FindInScene(row.ModelName));
}

TEST_F(CheckSceneTest, AfterTheFreeInspectionEachFurtherOneAndANewBatchTakeAVideo) {
    Enter(5, "1");
    Inspect(0);
    EXPECT_FALSE(Window().IsFreeCheck());
    EXPECT_EQ(Scene().virtualCamera->fieldOfView, CheckUsedCar::kRestFieldOfView);
    // While a car is looked at, the dimmed yard takes the taps.
    EXPECT_TRUE(IsShown("CheckUsedCarUI/BG"));
    // Called directly because the backdrop would catch a real tap; the handler itself must also
    // ignore the spot, so the index stays at 0.
    Scene().GetNode().At("Parks/Park_3").Get<CheckPark_OnClick>()->OnClick();
    EXPECT_EQ(Scene().CurrentIndex(), 0);

    for (const int spot : {1, 2}) {
        Tap("CheckUsedCarUI/Buttons/rightBtn");
        // Waits for the index and the button together, since the tap that follows needs the button
        // of the new car and not that of the last one.
        ASSERT_TRUE(RunUntil(
            [&] { return Scene().CurrentIndex() == spot && IsShown("CheckUsedCarUI/Buttons/checkBtn"); }));
        EXPECT_TRUE(IsShown("CheckUsedCarUI/Buttons/checkBtn/Image"));
        Tap("CheckUsedCarUI/Buttons/checkBtn");
        ASSERT_TRUE(RunUntilShown("AdCard", 2));
        // The car counts as inspected only after the video card has gone, not from the moment it
        // opens.
        EXPECT_FALSE(Scene().Candidates()[static_cast<std::size_t>(spot)].isCheck);
        ASSERT_TRUE(RunUntilGone("AdCard"));
        ASSERT_TRUE(RunUntilShown("CheckUsedCarUI/Buttons/recycleBtn"));
        EXPECT_TRUE(Scene().Candidates()[static_cast<std::size_t>(spot)].isCheck);
    }
    // All three seen: no more inspections, and a new batch can be asked for.
    EXPECT_FALSE(IsShown("CheckUsedCarUI/Buttons/checkBtn"));
    EXPECT_TRUE(IsShown("CheckUsedCarUI/Buttons/backBtn"));
    Tap("CheckUsedCarUI/Buttons/changeBtn");
    ASSERT_TRUE(RunUntilShown("AdCard", 2));
    ASSERT_TRUE(RunUntilGone("AdCard"));
    ASSERT_TRUE(RunUntil([] { return Scene().IsIdle() && IsShown("CheckUsedCarUI/ShowCarName"); }));
    // A new batch brings the free inspection back and its cars start uninspected, so the Inspect
    // below must go through without a video card.
    EXPECT_TRUE(Window().IsFreeCheck());
    for (std::size_t i = 0; i < 3; ++i) {
        const RecycleCarData& candidate = Scene().Candidates()[i];
        EXPECT_FALSE(candidate.isCheck);
        EXPECT_EQ(TextOf("CheckUsedCarUI/ShowCarName/Price_" + std::to_string(i + 1) + "/Text"),
                  std::to_string(candidate.config->currentPrice));
    }
    Inspect(2);
    EXPECT_FALSE(IsShown("AdCard"));
}

TEST_F(CheckSceneTest, LeavingWithoutACarBuysNothing) {
    Enter(6, "1");
    Tap("CheckUsedCar/Parks/Park_2");
    ASSERT_TRUE(RunUntilShown("CheckUsedCarUI/Buttons/CloseButton"));
    Tap("CheckUsedCarUI/Buttons/CloseButton");
    // Closing without a purchase asks first; the scene is left only after the button in the tips
    // window is tapped.
    ASSERT_TRUE(RunUntilShown("TipsUI"));
    Tap("TipsUI/Content/Button");
    ASSERT_TRUE(RunUntilGone("CheckUsedCarUI"));
    EXPECT_TRUE(RunUntil([] { return Data().gameState == GameState::MAIN; }));
    EXPECT_TRUE(Market().recycleCarDatas.empty());
    EXPECT_TRUE(Plot().tasks.empty());
    EXPECT_EQ(Plot().taskId, 1);
}

TEST_F(CheckSceneTest, ClosingEveryWindowLeavesTheScene) {
    Enter(7, "1");
    EXPECT_EQ(Windows().UIItemContent->LocalScale(), Vec3(0)) << "the workshop's bubbles are hidden";
    Windows().CloseAllUI();
    // The second call comes while the scene is already on its way out and must not upset the
    // return to the workshop.
    Windows().CloseAllUI();
    ASSERT_TRUE(RunUntilGone("CheckUsedCarUI"));
    EXPECT_TRUE(RunUntil([] { return Data().gameState == GameState::MAIN && !CheckUsedCar::Existing(); }));
    EXPECT_TRUE(RunUntilShown("HomeUI/Down/Mission", 5));
    // The bubbles are hidden by scaling their parent to 0, so leaving the scene has to set it back
    // to 1 or they would stay invisible in the workshop.
    EXPECT_EQ(Windows().UIItemContent->LocalScale(), Vec3(1));
}

TEST_F(CheckSceneTest, ACarWithoutItsThreeCardsSendsThePlayerBackToTheWorkshop) {
    LaunchToHomeScreen();
    // The catalogue ends at 20, so car 99 has no cards to offer. Enter is not used here because it
    // waits for a price tag that never comes.
    GameMgr::Instance().EnterCheckUsedCar({99, 2, ""});
    EXPECT_TRUE(RunUntil([] { return Data().gameState == GameState::MAIN && !CheckUsedCar::Existing(); }));
    EXPECT_FALSE(IsShown("CheckUsedCarUI"));
    EXPECT_TRUE(RunUntilShown("HomeUI/Down/Mission", 5));
}

}  // namespace

}  // namespace game
