/*
 * Drives the used-car market's windows through a running game: the buy list, the offer detail, the
 * sales records and the menu that leads to them. A test first writes into the live market data,
 * then opens a window and compares what it shows, so preparation has to come before opening. Slots
 * count from 0 in the data but from 1 in node names, so Slot(2) is the row BuyItem[3]. Opening the
 * list can count as a new day, and a test that wants its data left alone stamps updateTime with
 * the current time.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/save/SavePath.h"
#include "game/framework/text/LanMgr.h"
#include "game/support/GameTest.h"
#include "game/usedcar/building/AutomarketMain_UICtrl.h"
#include "game/usedcar/market/AutomarketBuy_UICtrl.h"
#include "game/usedcar/market/AutomarketData.h"
#include "game/usedcar/market/AutomarketRecord_UICtrl.h"

namespace game {
namespace {

using STATE = UsedCarItemData::STATE;

class MarketWindows : public GameTest {
protected:
    // Launching in the constructor means that a test body starts on the home screen with live data
    // it can change.
    MarketWindows() { LaunchToHomeScreen(); }

    static AutomarketData& Market() { return *Data().automarketData; }
    static UsedCarItemData& Slot(int index) { return *Market().buyItemDatas.at(index); }

    AutomarketBuy_UICtrl& OpenBuyList() {
        auto& window = Windows().ShowUIViewNew<AutomarketBuy_UICtrl>("AutomarketUI");
        EXPECT_TRUE(RunUntilShown("AutomarketUI/Content/CloseButton"));
        return window;
    }
    // Names the first active group in the order Buy, Countdown, Unlock, or gives an empty string
    // when none of them is active.
    static std::string Shows(const BuyItem& row) {
        for (const char* group : {"Buy", "Countdown", "Unlock"}) {
            if (row.View(group).IsActive()) return group;
        }
        return "";
    }
};

TEST_F(MarketWindows, TheBuyListRunsTheDailyCheckAndShowsEachSlotByItsState) {
    Market().todayBuyNum = 4;
    // 86400 seconds is one day, so the last update falls on yesterday and opening the list has to
    // bring todayBuyNum from 4 back to 0.
    Market().updateTime = Time::Now().AddSeconds(-86400);
    Slot(0).carIndex = 2;
    auto& list = OpenBuyList();
    Shot("buy-list");
    EXPECT_EQ(Market().todayBuyNum, 0);
    EXPECT_EQ(list.numText->text, "0");
    ASSERT_EQ(list.buyItems.size(), 6u);
    EXPECT_EQ(Shows(*list.buyItems[0]), "Buy");
    EXPECT_EQ(Shows(*list.buyItems[1]), "Buy");
    for (int i = 2; i < 6; ++i) EXPECT_EQ(Shows(*list.buyItems[i]), "Unlock") << i;
    EXPECT_EQ(list.buyItems[2]->View<Text>("Unlock/Need/Text").text,
              fmt::format("0/{}", list.buyItems[2]->Recovery()));

    // The offer runs out, the slot waits, and offers again.
    Run(UsedCarItemData::kOfferSeconds + 1);
    EXPECT_EQ(Slot(0).state, STATE::EMPTY);
    EXPECT_EQ(Shows(*list.buyItems[0]), "Countdown");
    // The two runs add up to kCycleSeconds + 1. The cycle counts from the start of the offer, so
    // the wait is the cycle less the offer, not a whole cycle more.
    Run(UsedCarItemData::kCycleSeconds - UsedCarItemData::kOfferSeconds);
    EXPECT_EQ(Slot(0).state, STATE::FULL);
    EXPECT_EQ(Shows(*list.buyItems[0]), "Buy");
}

// Confirming an offer hands the car to the check scene and empties the slot in one tap. The slot
// counts cars from 0 and the catalogue from 1, so carIndex 2 arrives as id 3.
TEST_F(MarketWindows, AnOfferIsLookedAtInTheCheckSceneByItsCatalogueId) {
    Slot(0).carIndex = 2;
    Slot(0).buylistType = 2;
    Market().updateTime = Time::Now();
    Slot(0).state = STATE::FULL;
    Slot(0).updateTime = Time::Now();
    OpenBuyList();
    Tap("BuyItem[1]/Buy/Button");
    ASSERT_TRUE(RunUntilShown("orderDetailTips/Content/sureBtn"));
    Shot("buy-offer");
    EXPECT_EQ(TextOf("orderDetailTips/Content/NameText"), LanMgr::GetStr("特别快递"));
    Tap("orderDetailTips/Content/sureBtn");
    EXPECT_EQ(Data().gameState, GameState::CHECKUSEDCAR);
    EXPECT_EQ(Data().usedCarBuyData.carIndex, 3);
    EXPECT_TRUE(Data().usedCarBuyData.TaskID.empty());
    EXPECT_EQ(Slot(0).state, STATE::EMPTY);
}

TEST_F(MarketWindows, AnEmptiedSlotThatOffersAgainShowsNoCarAndCannotBeBought) {
    Market().updateTime = Time::Now();
    // ChangeEmptyData takes the car away and ResetData puts the slot back on offer without
    // choosing another, which is how a slot on offer can hold kNoCar.
    Slot(0).ChangeEmptyData();
    Slot(0).ResetData();
    ASSERT_EQ(Slot(0).carIndex, UsedCarItemData::kNoCar);
    auto& list = OpenBuyList();
    EXPECT_EQ(Shows(*list.buyItems[0]), "Buy");
    EXPECT_EQ(list.buyItems[0]->View<Text>("Buy/desTxt1/carName").text, "");
    EXPECT_FALSE(list.buyItems[0]->View<Button>("Buy/Button").interactable);
    // The event goes round the disabled button, so the detail window's own confirm button has to
    // refuse as well. The game state staying at MAIN shows that it did.
    EventMgr::Instance().DispatchEvent(EventName::SHOW_BUYDETAIL, 0);
    Tap("orderDetailTips/Content/sureBtn");
    EXPECT_EQ(Data().gameState, GameState::MAIN);
}

TEST_F(MarketWindows, ASlotOpensOnlyForItsCarsBoughtAndItsPrice) {
    Market().updateTime = Time::Now();
    auto& list = OpenBuyList();
    BuyItem& row = *list.buyItems[2];
    // The money matches the price exactly while the number of cars bought is still short, so the
    // refusal comes from that other condition. Once both hold, the unlock takes the whole sum and
    // leaves 0.
    Data().SetMoney(GameUtils::StrToList(row.NeedMoney()));
    Tap("BuyItem[3]/Unlock/Button");
    EXPECT_EQ(Slot(2).state, STATE::LOCKED);
    EXPECT_EQ(TextOf("content_Text"), LanMgr::GetStr("解锁条件不足"));

    Market().recycleCarNum = row.Recovery();
    Tap("BuyItem[3]/Unlock/Button");
    EXPECT_EQ(Slot(2).state, STATE::FULL);
    EXPECT_EQ(GameUtils::ListToNum(Data().Money()), 0);
    // The new state has to be in the save right after the tap, or a slot already paid for could
    // come back locked after a restart.
    EXPECT_EQ(Stored(SavePath::AUTOMARKET).At("buyItemDatas").AsArray().at(2).At("state").AsInteger(),
              static_cast<int>(STATE::FULL));
}

TEST_F(MarketWindows, TheRecordsShowTodaysSalesAndTheirProfitWithItsSign) {
    // A row shows the sale less the purchase: 8400 - 6000 gives +2400 and 4000 - 5000 gives -1000.
    // Their sum, 1400, is what is set as the day's profit below.
    for (const auto& [buy, sold] : {std::pair{6000, 8400}, std::pair{5000, 4000}}) {
        auto record = std::make_shared<UsedCarItemData>();
        record->carIndex = 1;
        record->buyMoney = buy;
        record->currSellMoney = sold;
        Market().records.push_back(record);
    }
    Market().todayProfitMoney = 1400;
    Market().updateTime = Time::Now();
    auto& window = Windows().ShowUIViewNew<AutomarketRecord_UICtrl>("AutomarketUI");
    ASSERT_TRUE(RunUntilShown("RecordItem[2]"));
    Shot("records");
    EXPECT_EQ(window.numText->text, "2");
    EXPECT_EQ(window.moneyText->text, "+1400");
    EXPECT_EQ(TextOf("RecordItem[1]/Profit/MoneyText"), "+2400");
    EXPECT_EQ(TextOf("RecordItem[2]/Profit/MoneyText"), "-1000");
    EXPECT_FALSE(IsShown("Scroll View/NoRecord"));
}

TEST_F(MarketWindows, TheMenuLeadsToTheBuyListAndTheWarehouse) {
    Windows().Open<AutomarketMain_UICtrl>("AutomarketMain");
    Tap("AutomarketMain/Content/Scroll View/Viewport/Content/Buy");
    EXPECT_TRUE(RunUntilShown("AutomarketUI/Content/CloseButton"));
    EXPECT_TRUE(RunUntilGone("AutomarketMain"));
    Tap("AutomarketUI/Content/CloseButton");
    ASSERT_TRUE(RunUntilGone("AutomarketUI"));
    // Choosing an entry closed the menu, so it is opened afresh. The second entry's node is called
    // Record but leads to the warehouse window.
    Windows().Open<AutomarketMain_UICtrl>("AutomarketMain");
    Tap("AutomarketMain/Content/Scroll View/Viewport/Content/Record");
    EXPECT_TRUE(RunUntilShown("RecycleWareHouseUI/Content/CloseButton"));
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(MarketWindows, FitInBothLanguages) {
    for (const char* language : {"en", "zh"}) {
        SCOPED_TRACE(language);
        // The language is set before the relaunch, so that the new run starts in it.
        machine.application->language = language;
        LaunchToHomeScreen();
        Market().updateTime = Time::Now();
        Slot(0).carIndex = 3;
        Slot(1).buylistType = 1;
        Market().recycleCarNum = 3;
        OpenBuyList();
        Shot("market-buy-list");
        EventMgr::Instance().DispatchEvent(EventName::SHOW_BUYDETAIL, 0);
        Shot("market-offer");
        EventMgr::Instance().DispatchEvent(EventName::CLOSE_BUYDETAIL);
        EventMgr::Instance().DispatchEvent(EventName::GIVEUPCARLIST, 0);
        Shot("market-give-up");
        Windows().CloseAllUI();
        // The buy list and the records are both shown under the name AutomarketUI. The first has
        // to be gone before the second opens, or a wait by that name could be met by the old
        // window.
        ASSERT_TRUE(RunUntilGone("AutomarketUI"));

        Windows().ShowUIViewNew<AutomarketRecord_UICtrl>("AutomarketUI");
        ASSERT_TRUE(RunUntilShown("Scroll View/NoRecord"));
        Shot("market-no-records");
        Windows().CloseAllUI();
        ASSERT_TRUE(RunUntilGone("AutomarketUI"));

        Windows().Open<AutomarketMain_UICtrl>("AutomarketMain");
        ASSERT_TRUE(RunUntilShown("AutomarketMain/Content/CloseButton"));
        Shot("market-menu");
    }
}

}  // namespace
}  // namespace game
