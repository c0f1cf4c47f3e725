/*
 * Drives the used-car market building in the workshop: building it, the showcases with their cars
 * and waiting buyers, the road gate, and the warehouse window. The base fixture brings the
 * popularity to the gate value and restarts into a workshop without customers or open windows.
 * Tests then either build the market by taps or set its unlocked flag and start again, which makes
 * the room set itself up from saved records. Warehouse adds helpers that read the rows of the open
 * window. Many checks read the live room and market records, so changes made to those records have
 * to be saved before a restart that should show them.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/save/SavePath.h"
#include "game/data/tables/CarTables.h"
#include "game/data/tables/UsedCarTables.h"
#include "game/framework/events/EventMgr.h"
#include "game/framework/pool/GamePool.h"
#include "game/framework/text/LanMgr.h"
#include "game/support/WorkshopTest.h"
#include "game/tutorial/GuideData.h"
#include "game/usedcar/building/UsedCarCtrl.h"
#include "game/usedcar/building/UsedCarRoom.h"
#include "game/usedcar/building/UsedcarMarketTriggers.h"
#include "game/usedcar/building/Waerhouse_OnClick.h"
#include "game/usedcar/market/AutomarketData.h"
#include "game/usedcar/market/RecycleWareHouseUI_UICtrl.h"
#include "game/workshop/places/WorkSpaceMgr.h"

namespace game {
namespace {

using STATE = UsedCarItemData::STATE;

class MarketBuilding : public WorkshopTest {
protected:
    MarketBuilding() {
        Data().SetPopularity(kGate);
        Restart();
    }

    /// Saves, starts again without customers, and closes what the start opens.
    void Restart() {
        ReopenWithoutTraffic();
        Settle();
    }
    // Runs for a while first, so that windows opened by the start are there to be closed; one that
    // opened after CloseAllUI would cover the taps that follow. It then waits until no window is
    // left under the content node.
    void Settle() {
        Run(1.5f);
        Windows().CloseAllUI();
        ASSERT_TRUE(RunUntil([] { return Windows().UIContent->ChildCount() == 0; }, 2));
    }

    static AutomarketData& Market() { return *Data().automarketData; }
    static UsedCarRoom& Room() { return *WorkSpaceMgr::Instance().usedCarmarketCarroom; }
    // Both the unlocked look of the yard and the warehouse sign must show, so a half-finished
    // switch does not count as built.
    static bool IsBuilt() {
        return IsShown("AutoMarketCarRoom/Unlock") && IsShown("UsedCarmarketCarRoom/Warehouse");
    }

    static constexpr std::uint64_t kGate = 110;

    void BuildMarket() {
        // Set again here because a test may have lowered it, and below the gate the sign does not
        // open the unlock window.
        Data().SetPopularity(kGate);
        Tap("UsedCarmarketCarRoom/Add_Build");
        ASSERT_TRUE(RunUntilShown("UnlockSpaceUI/Content/UnlockButton"));
        Tap("UnlockSpaceUI/Content/UnlockButton");
        ASSERT_TRUE(RunUntil([] { return IsBuilt(); }, 2));
    }

    /// A car of row 2 of the catalogue on sale slot 0.
    static void PutCarOnSale(bool buyerWaits) {
        UsedCarItemData slot;
        slot.carIndex = 2;
        slot.state = STATE::FULL;
        slot.isChat = buyerWaits;
        // The slot's record is overwritten in place, so holders of its pointer see the car too.
        // Fields not named above go back to their defaults, and a test that needs canChat sets it
        // afterwards.
        auto& slots = Market().sellItemDatas;
        *slots[0] = slot;
        Data().SaveAutomarketData();
    }
};

TEST_F(MarketBuilding, IsBuiltAtItsPopularityForNothingAndStaysBuilt) {
    EXPECT_FALSE(IsBuilt());
    EXPECT_TRUE(IsShown("AutoMarketCarRoom/Lock"));

    // Short of the gate, the sign only names it.
    Data().SetPopularity(kGate - 1);
    // At 109, one short of the gate, the tap must not open the unlock window.
    Tap("UsedCarmarketCarRoom/Add_Build");
    Run(0.5f);
    EXPECT_FALSE(Windows().HasUI("UnlockSpaceUI"));

    // Compared as digits, so the check does not depend on the amount fitting an integer.
    const std::string cash = GameUtils::ListToDigits(Data().Money());
    BuildMarket();
    EXPECT_EQ(GameUtils::ListToDigits(Data().Money()), cash);
    EXPECT_FALSE(IsShown("UsedCarmarketCarRoom/Add_Build"));
    EXPECT_FALSE(IsShown("AutoMarketCarRoom/Lock"));
    EXPECT_TRUE(Data().playerData->guideData.isUnlockUsedCarRoom);

    LaunchWithoutTraffic();
    Settle();
    EXPECT_TRUE(IsBuilt());
    EXPECT_FALSE(IsShown("UsedCarmarketCarRoom/Add_Build"));
    // The first sale slot is open, the other three show their locked look and build sign.
    EXPECT_TRUE(IsShown("Unlock/ShowCase_1/UnLock"));
    EXPECT_TRUE(IsShown("Unlock/ShowCase_2/Lock"));
    EXPECT_TRUE(IsShown("CarShow/CarShow_2/AddBuild"));
    EXPECT_FALSE(IsShown("CarShow/CarShow_1/AddBuild"));
}

// The car has canChat set, so the missing building is all that keeps the buyer away. The timer
// must stay at 0 as well, or time gathered before the building would bring a buyer early.
TEST_F(MarketBuilding, NoBuyerComesBeforeItIsBuilt) {
    PutCarOnSale(false);
    Market().sellItemDatas[0]->canChat = true;
    Run(UsedCarRoom::kSellTick + 1);
    EXPECT_FALSE(Market().sellItemDatas[0]->isChat);
    EXPECT_EQ(Room().usedCarSellTimer, 0);

    BuildMarket();
    // The same wait as before the building, one more than a full tick, now brings the buyer and
    // the bubble.
    Run(UsedCarRoom::kSellTick + 1);
    EXPECT_TRUE(Market().sellItemDatas[0]->isChat);
    EXPECT_TRUE(Room().chats[0] && Room().chats[0]->IsActive());
}

TEST_F(MarketBuilding, ACarOnSaleStandsOnItsRaisedCaseAndItsWaitingBuyerShowsAfterTheStart) {
    // Sets the flag directly in place of building by taps, so the room, the car and the bubble all
    // have to come from the start itself.
    Data().playerData->guideData.isUnlockUsedCarRoom = true;
    PutCarOnSale(true);
    ReopenWithoutTraffic();
    // Stops at whichever of the two comes first. No time runs between this and the checks below,
    // so they hold only if the car and the bubble appear together.
    ASSERT_TRUE(RunUntil([] { return Room().cars[0] || Room().chats[0]; }, 2));
    ASSERT_TRUE(Room().cars[0]);
    EXPECT_EQ(Room().cars[0]->GetNode().name, Data().autoGuideConfigs[2]->ModelName);
    EXPECT_FLOAT_EQ(Room().sceneShowCases[0]->LocalPosition().y, UsedCarRoom::kRaisedY);
    // Case 1 has no car and stays lowered, which shows that raising follows the slot and not the
    // room as a whole.
    EXPECT_FLOAT_EQ(Room().sceneShowCases[1]->LocalPosition().y, UsedCarRoom::kLoweredY);
    EXPECT_TRUE(Market().sellItemDatas[0]->canChat);
    ASSERT_TRUE(Room().chats[0]);
    EXPECT_TRUE(Room().chats[0]->IsActive());

    // Without a buyer, no bubble.
    Market().sellItemDatas[0]->isChat = false;
    Data().SaveAutomarketData();
    ReopenWithoutTraffic();
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Room().cars[0]); }, 2));
    EXPECT_FALSE(Room().chats[0]);
}

TEST_F(MarketBuilding, ASaleLowersTheCaseOnlyOnceTheCameraIsThereAndTheCarLeavesOnlyThen) {
    Data().playerData->guideData.isUnlockUsedCarRoom = true;
    PutCarOnSale(false);
    Restart();
    // Taken before the sale, because the room lets go of its car entry; the node is needed at the
    // end to see where it went.
    const Ref<Node> car = Room().cars[0]->GetNode();

    EventMgr::Instance().DispatchEvent(EventName::SUCC_SELL, 0);
    // Nothing moves by 0.4 after the event, the case is on its way down at 0.9 with the car still
    // on it, and by 1.2 it is down and the car released.
    Run(0.4f);
    EXPECT_FLOAT_EQ(Room().sceneShowCases[0]->LocalPosition().y, UsedCarRoom::kRaisedY);
    Run(0.5f);
    EXPECT_LT(Room().sceneShowCases[0]->LocalPosition().y, UsedCarRoom::kRaisedY);
    EXPECT_TRUE(Room().cars[0]);
    Run(0.3f);
    EXPECT_FLOAT_EQ(Room().sceneShowCases[0]->LocalPosition().y, UsedCarRoom::kLoweredY);
    EXPECT_FALSE(Room().cars[0]);
    ASSERT_TRUE(car);
    // The car node outlives the sale but must no longer hang under the showcase, or it would move
    // with the case.
    EXPECT_FALSE(car->IsWithin(*Room().sceneShowCases[0]));
}

// Two cars overlap in the trigger: first enters, second enters, first leaves. The gate has to take
// account of who is still inside, since closing on any exit would bring it down on the second car.
TEST_F(MarketBuilding, TheGateStaysUpUntilTheLastCarHasPassed) {
    BuildMarket();
    const Node& gateTrigger = Find("UsedCarmarketCarRoom/GateTrigger");
    const Animator& gate = Find("AutoMarketCarRoom/Unlock/RoadGate2").At<Animator>(".");
    const auto car = [&] {
        Node& body = WorldTest::Build(
            R"(<node><Body/><node tag="CarBody"><BoxCollider isTrigger="true" size="2 1 4"/></node></node>)");
        // Starts far below the road, outside the trigger; moving a body back there is how a car
        // leaves.
        body.SetPosition({0, -50, 0});
        return Ref<Node>(body);
    };
    const Ref<Node> first = car();
    const Ref<Node> second = car();
    Run(0.1f);
    first->SetPosition(gateTrigger.Position());
    Run(0.1f);
    EXPECT_EQ(gate.CurrentState(), "UP");
    second->SetPosition(gateTrigger.Position());
    Run(0.1f);
    first->SetPosition({0, -50, 0});
    Run(0.6f);
    EXPECT_EQ(gate.CurrentState(), "UP");
    second->SetPosition({0, -50, 0});
    Run(0.1f);
    EXPECT_EQ(gate.CurrentState(), "DOWN");
}

TEST_F(MarketBuilding, TheOfficeOnlySaysThatTheTradeIsNotOpenYet) {
    BuildMarket();
    Tap("UsedCarmarketCarRoom/OnClick");
    Run(0.3f);
    EXPECT_EQ(Windows().UIContent->ChildCount(), 0);
    // The Chinese text is the key for LanMgr, so the expected words are looked up in the same way
    // as the shown ones.
    EXPECT_EQ(TextOf("content_Text"), LanMgr::GetStr("暂未开放，敬请期待！"));
}

class Warehouse : public MarketBuilding {
protected:
    static std::string Capacity() { return TextOf("WarehouseCapacity/Text"); }

    void Open() {
        Tap("UsedCarmarketCarRoom/Warehouse");
        ASSERT_TRUE(RunUntilShown("RecycleWareHouseUI/Content/CloseButton"));
    }
    void CloseIt() {
        Tap("RecycleWareHouseUI/Content/CloseButton");
        ASSERT_TRUE(RunUntilGone("RecycleWareHouseUI"));
    }
    // Valid only while the warehouse window is open. Positions count from 0, whereas the item
    // nodes tapped by name count from 1: Row(3) is WarehouseCarInfoItem[4].
    static RecycleWareHouseItem& Row(int position) {
        return *Windows()
                    .UIContent->GetInChildren<RecycleWareHouseUI_UICtrl>()
                    ->recycleWhUI->wareHouseItems.at(position);
    }
    /// Which of its three groups a position shows.
    static std::string Shows(int position) {
        // The names of all active groups are joined, so a row that wrongly shows two at once gives
        // "SellEmpty" and fails the comparison with a single name.
        const RecycleWareHouseItem& row = Row(position);
        std::string shown;
        if (row.sellItem->IsActive()) shown += "Sell";
        if (row.emptyItem->IsActive()) shown += "Empty";
        if (row.unlockItem->IsActive()) shown += "Unlock";
        return shown;
    }
    static void AddCar(int carIndex) {
        auto car = std::make_shared<UseCarWareHouseData>();
        car->carIndex = carIndex;
        car->buyMoney = 6000;
        // Makes each price tell its car apart: catalogue index 2 gives 5002.
        car->recyclePrice = 5000 + carIndex;
        Market().recycleCarDatas.push_back(car);
    }
};

TEST_F(Warehouse, ANewGameHasTwoEmptyOpenPositionsAndTheRestLocked) {
    BuildMarket();
    EXPECT_EQ(Capacity(), LanMgr::GetStr("仓库容量") + ":0/2");
    Open();
    Shot("warehouse");
    const int positions = static_cast<int>(Data().usedCarConfig.at(UsedCarConfig::kWarehousePosition).size());
    // Later tests use position 3, so the table must have at least four rows.
    ASSERT_GT(positions, 3);
    EXPECT_EQ(Shows(0), "Empty");
    EXPECT_EQ(Shows(1), "Empty");
    for (int i = 2; i < positions; ++i) EXPECT_EQ(Shows(i), "Unlock") << i;
}

TEST_F(Warehouse, AnyLockedPositionOpensForItsPriceAndIsSaved) {
    BuildMarket();
    Open();
    const std::string price = Row(3).NeedMoney();
    const auto button = [] { return Row(3).unlockBtn->GetNode().Get<Image>()->sprite; };
    // It follows the money while the window is open.
    Data().SetMoney(GameUtils::Sub(GameUtils::StrToList(price), 1));
    Run(0.1f);
    EXPECT_EQ(button(), GamePool::GetSprite("Sprite/New/ButtonGrey.png"));
    Data().SetMoney(GameUtils::StrToList(price));
    Run(0.1f);
    EXPECT_EQ(button(), GamePool::GetSprite("Sprite/New/ButtonGreen.png"));
    Tap("WarehouseCarInfoItem[4]/Unlock/Button");
    EXPECT_TRUE(GameUtils::ListToDigits(Data().Money()) == "0");
    // Position 3 opens while 2 is still locked. The list keeps the positions themselves and not a
    // count, which is why it reads 0, 1, 3.
    EXPECT_THAT(Market().recycleCarUnlockPos, testing::ElementsAre(0, 1, 3));
    EXPECT_EQ(Capacity(), LanMgr::GetStr("仓库容量") + ":0/3");
    Run(0.5f);
    EXPECT_EQ(Shows(3), "Empty");
    EXPECT_EQ(Stored(SavePath::AUTOMARKET).At("recycleCarUnlockPos").ToString(), "[0,1,3]");

    // Short of money the next stays locked, and the shop's money section opens.
    Tap("WarehouseCarInfoItem[3]/Unlock/Button");
    EXPECT_THAT(Market().recycleCarUnlockPos, testing::ElementsAre(0, 1, 3));
    EXPECT_EQ(Shows(2), "Unlock");
    EXPECT_TRUE(RunUntilShown("Shop", 2));
}

TEST_F(Warehouse, APositionShowsTheCarOfItsIndexWhateverTheOrderOfOpening) {
    BuildMarket();
    // Cars are placed by their index in the list, not by the order of the open positions. The
    // third car has index 2, which is locked, so that row still offers the unlock and the open
    // position 3 is empty.
    Market().recycleCarUnlockPos = {0, 1, 3};
    for (const int car : {4, 2, 7}) AddCar(car);
    Open();
    EXPECT_EQ(Shows(0), "Sell");
    EXPECT_EQ(Shows(1), "Sell");
    EXPECT_EQ(Shows(2), "Unlock");
    EXPECT_EQ(Shows(3), "Empty");
    EXPECT_EQ(Row(1).carNameTxt->text, LanMgr::GetStr(Data().autoGuideConfigs[2]->Name));
    EXPECT_EQ(Row(1).newPriceTxt->text, "5002");
    // No fault is a skill the player has: the price is 1.2 times the value.
    EXPECT_EQ(Row(0).sellPriceTxt->text, "7200");
    EXPECT_EQ(Row(0).stateTxt->text, LanMgr::GetStr("待出售"));
    Shot("warehouse-cars");
}

TEST_F(Warehouse, ARowLeadsToTheBuyListAndClosesTheWarehouse) {
    BuildMarket();
    Open();
    // Called on the row directly; it has to close the warehouse as well as open the buy list.
    Row(0).RecycleCar();
    EXPECT_TRUE(RunUntilGone("RecycleWareHouseUI"));
    EXPECT_TRUE(RunUntilShown("AutomarketUI/Content/CloseButton"));
}

TEST_F(Warehouse, TheLockedRowsStopFollowingTheMoneyWithTheWindow) {
    BuildMarket();
    const int before = EventMgr::Instance().SubscriptionCount();
    // Opens and closes three times, so a subscription left behind by each round would show as a
    // growing count.
    for (int i = 0; i < 3; ++i) {
        Open();
        CloseIt();
    }
    EXPECT_EQ(EventMgr::Instance().SubscriptionCount(), before);
    // Changes the money with the window gone, so a listener still tied to a closed row would be
    // run here.
    Data().SetMoney(GameUtils::NumToList(123456));
    Run(0.2f);
}

}  // namespace
}  // namespace game
