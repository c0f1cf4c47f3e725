/*
 * Checks the rules of the market's records on loaded data, without a scene: prices and faults of a
 * car, the daily reset, the cycle of the buy slots, and the sale slots with their buyers. Time is
 * driven through the machine's clock, so tests set either the clock or a record's own time stamp
 * and then call the method that catches up. Car generation draws at random, which is why its test
 * repeats many draws and checks ranges and not exact results.
 */
#include "game/data/tables/CarTables.h"
#include "game/framework/events/EventMgr.h"
#include "game/support/DataTest.h"
#include "game/usedcar/market/AutomarketData.h"

namespace game {

namespace {

using STATE = UsedCarItemData::STATE;

class MarketRecordTest : public DataTest {
protected:
    void SetUp() override { LoadStartedGame(); }

    AutomarketData& Market() { return *Data().automarketData; }
    void SetClock(DateTime now) { machine.application->now = now; }
    DateTime Now() const { return Time::Now(); }

    // Owner under which the buyer test registers its callback with the event manager.
    Object listener;
};

// The last two numbers of a case are the price as new and the present value. With factor 1,
// catalogue price 10000, no age and no faults, the price stays 10000 and the value is 6000.
TEST_F(MarketRecordTest, PricesAreSinglePrecisionProductsCutTowardZero) {
    struct Case {
        float factor;
        int catalogue;
        int age;
        int faults;
        std::int64_t newPrice;
        std::int64_t value;
    };
    for (const Case& c : {Case{1, 10000, 0, 0, 10000, 6000}, Case{1, 10000, 5, 2, 5495, 1509},
                          Case{2.5f, 12345, 3, 1, 22205, 8787}, Case{1, 10000, 10, 3, 1500, 101}}) {
        UseCarWareHouseData car;
        // Age and fault count are set before PriceAt, which works from the record's fields.
        car.yearNum = c.age;
        car.faultNum = c.faults;
        car.PriceAt(c.factor, c.catalogue);
        EXPECT_EQ(car.newCarPrice, c.newPrice) << c.factor << " " << c.catalogue << " " << c.age;
        EXPECT_EQ(car.buyMoney, c.value) << c.factor << " " << c.catalogue << " " << c.age;
    }
}

TEST_F(MarketRecordTest, TheSuggestedPriceRisesWithTheFaultsThatThePlayerCanMend) {
    // Against these skills the four cases have none, one, two and three mendable faults. On a
    // value of 6000 they give 7200, 8400, 9600 and 7200 again, so the factors are 1.2, 1.4 and
    // 1.6, and three mendable faults fall back to 1.2.
    Data().playerData->allUnlockSkills = {1, 2, 101};
    UseCarWareHouseData car;
    car.buyMoney = 6000;
    // 1.4f times 6000 is 8400 in single precision, and 8399 once widened first.
    for (const auto& [faults, price] : std::vector<std::pair<std::vector<int>, std::int64_t>>{
             {{301, 302, 303}, 7200}, {{1, 302}, 8400}, {{1, 101, 303}, 9600}, {{1, 2, 101}, 7200}}) {
        car.faultId = faults;
        EXPECT_EQ(car.sellMoney(), price) << faults.size();
    }
    // Still the last case, whose faults are all owned skills. With 302, which the player lacks,
    // isEarn turns false.
    EXPECT_TRUE(car.isEarn());
    car.faultId = {1, 302};
    EXPECT_FALSE(car.isEarn());
}

TEST_F(MarketRecordTest, ACarHasOneToThreeKnownFaultsTheFirstOfThemMendable) {
    // Copied so that the end of the draws can show that generating cars with known items leaves
    // the shared list as it was.
    const std::vector<int> everySkill = Data().allSkills;
    for (const std::vector<int>& owned : {std::vector<int>{1}, std::vector<int>{1, 101, 201}}) {
        Data().playerData->allUnlockSkills = owned;
        for (int draw = 0; draw < 40; ++draw) {
            UseCarWareHouseData car;
            car.Init(0);
            ASSERT_GE(car.faultId.size(), 1u);
            ASSERT_LE(car.faultId.size(), 3u);
            // With several skills the one unlocked last is never the first fault.
            const std::vector<int> first(owned.begin(), owned.end() - (owned.size() > 1 ? 1 : 0));
            EXPECT_THAT(first, testing::Contains(car.faultId[0]));
            std::vector<int> sorted = car.faultId;
            // Sorted in a copy, because adjacent_find only sees equal neighbours and the order in
            // the car has a meaning: its first fault is the mendable one.
            std::ranges::sort(sorted);
            EXPECT_EQ(std::ranges::adjacent_find(sorted), sorted.end());
            for (const std::string& name : car.GetFaultName()) EXPECT_FALSE(name.empty());
            EXPECT_GE(car.yearNum, 0);
            EXPECT_LE(car.yearNum, 10);
            EXPECT_GE(car.faultNum, 0);
            EXPECT_LE(car.faultNum, 3);
        }
    }
    EXPECT_EQ(Data().allSkills, everySkill);

    UseCarWareHouseData car;
    // Fault 203 reads as type PERFORMANCE with item "3". An index past the end of the list gives
    // NONE and an empty id, so callers may ask for a fault that the car does not have.
    car.faultId = {203};
    EXPECT_EQ(car.Type(0), SERVICE_TYPE::PERFORMANCE);
    EXPECT_EQ(car.Id(0), "3");
    EXPECT_EQ(car.Type(1), SERVICE_TYPE::NONE);
    EXPECT_EQ(car.Id(1), "");
    car.faultId = {399};
    // A fault without a table row keeps its place with an empty name, so names and faults still
    // match by index.
    EXPECT_THAT(car.GetFaultName(), testing::ElementsAre(""));
}

TEST_F(MarketRecordTest, AnItemThatNoTableHasIsDroppedFromTheDrawsForTheRun) {
    Data().allSkills = {1, 398, 399};
    Data().playerData->allUnlockSkills = {1};
    UseCarWareHouseData car;
    car.Init(0);
    // Skill 1 is the one owned and becomes the first fault. Item 398 does not reach the car, and
    // it is taken out of the shared list itself, so later cars are drawn without it too.
    EXPECT_THAT(car.faultId, testing::ElementsAre(1));
    // The last item of the list is never drawn for the further faults, so it stays.
    EXPECT_THAT(Data().allSkills, testing::ElementsAre(1, 399));
}

// The last valid index is one less than the number of rows. Built from an index alone, a candidate
// has no card's rating and carries -1 as its star.
TEST_F(MarketRecordTest, TheLastCatalogueCarCanBeGenerated) {
    const int last = static_cast<int>(Data().autoGuideConfigs.size()) - 1;
    const RecycleCarData candidate(last);
    EXPECT_EQ(candidate.data->carIndex, last);
    EXPECT_GT(candidate.data->newCarPrice, 0);
    EXPECT_LE(candidate.data->newCarPrice, Data().autoGuideConfigs.back()->SellMoney);
    EXPECT_EQ(candidate.star, -1);
    EXPECT_FALSE(candidate.isCheck);
}

TEST_F(MarketRecordTest, TheDayEndsAtTheFirstFourOClockAfterTheLastReset) {
    // The due time follows from the last reset and not from the clock. At 3:59 it is four o'clock
    // the same day; at exactly 4:00 that moment already belongs to the new day, so the next one is
    // due a day later.
    for (const auto& [last, due] : {std::pair{DateTime(2026, 5, 1, 3, 59), DateTime(2026, 5, 1, 4)},
                                    std::pair{DateTime(2026, 5, 1, 4), DateTime(2026, 5, 2, 4)},
                                    std::pair{DateTime(2026, 5, 1, 23, 30), DateTime(2026, 5, 2, 4)}}) {
        Market().updateTime = last;
        EXPECT_EQ(Market().NextReset(), due) << last.ToString();
    }
}

TEST_F(MarketRecordTest, ANewDayClearsTodaysFiguresAndRefillsTheOpenBuySlotsOnly) {
    AutomarketData& market = Market();
    SetClock(DateTime(2026, 5, 1, 3, 59, 59));
    // Last reset on the evening before, so the next is due at 4:00. One second short of it
    // CheckDatas must leave the figures alone, and at 4:00 sharp it must clear them.
    market.updateTime = DateTime(2026, 4, 30, 22);
    market.todayBuyNum = 2;
    market.todayUsedMoney = GameUtils::NumToList(500);
    market.todaySalesMoney = GameUtils::NumToList(900);
    market.todayProfitMoney = -40;
    market.records.push_back(std::make_shared<UsedCarItemData>());
    market.recycleCarDatas.push_back(std::make_shared<UseCarWareHouseData>());
    market.totalSellNum = 3;
    market.CheckDatas();
    EXPECT_EQ(market.todayBuyNum, 2);

    SetClock(DateTime(2026, 5, 1, 4));
    market.CheckDatas();
    EXPECT_EQ(market.todayBuyNum, 0);
    EXPECT_EQ(market.todayUsedMoney, BigNumber());
    EXPECT_EQ(market.todaySalesMoney, BigNumber());
    EXPECT_EQ(market.todayProfitMoney, 0);
    EXPECT_TRUE(market.records.empty());
    EXPECT_EQ(market.updateTime, Now());
    // The cars owned and the running total are not figures of the day and survive the reset.
    EXPECT_EQ(market.recycleCarDatas.size(), 1u);
    EXPECT_EQ(market.totalSellNum, 3);
    EXPECT_EQ(market.buyItemDatas[0]->state, STATE::FULL);
    // A locked buy slot is not filled, and the open sale slot stays empty, since cars get there
    // only through the player.
    EXPECT_EQ(market.buyItemDatas[2]->state, STATE::LOCKED);
    EXPECT_EQ(market.sellItemDatas[0]->state, STATE::EMPTY);
}

// One whole cycle is 540 seconds. An empty slot started 560 seconds ago is full again with its
// start 20 seconds back, and a full one started 640 seconds ago is full with 100. The start moves
// by whole cycles and is not set to now, so time away is not lost. Going from full to empty keeps
// the start, and a start in the future changes nothing.
TEST_F(MarketRecordTest, ABuySlotCatchesUpWithItsCycle) {
    struct Case {
        STATE state;
        double secondsAgo;
        STATE after;
        double startAgo;  ///< Of the cycle, afterwards.
    };
    for (const Case& c :
         {Case{STATE::FULL, 200, STATE::EMPTY, 200}, Case{STATE::EMPTY, 560, STATE::FULL, 20},
          Case{STATE::FULL, 100, STATE::FULL, 100}, Case{STATE::FULL, 640, STATE::FULL, 100},
          Case{STATE::EMPTY, 300, STATE::EMPTY, 300}, Case{STATE::EMPTY, 800, STATE::EMPTY, 260},
          Case{STATE::FULL, -50, STATE::FULL, -50}}) {
        UsedCarItemData slot;
        slot.state = c.state;
        slot.carIndex = 3;
        slot.updateTime = Now().AddSeconds(-c.secondsAgo);
        slot.CheckState();
        EXPECT_EQ(slot.state, c.after) << c.secondsAgo;
        EXPECT_EQ(slot.updateTime, Now().AddSeconds(-c.startAgo)) << c.secondsAgo;
        if (c.state == STATE::FULL && c.after == STATE::EMPTY) {
            // A slot that runs empty forgets its car, so no stale index is left to be shown.
            EXPECT_EQ(slot.carIndex, UsedCarItemData::kNoCar);
        }
    }
    // A new slot is locked, and neither elapsed time nor a reset may open it.
    UsedCarItemData locked;
    locked.updateTime = Now().AddSeconds(-1000);
    locked.CheckState();
    locked.ResetData();
    EXPECT_EQ(locked.state, STATE::LOCKED);
}

TEST_F(MarketRecordTest, ACarGoesOnSaleOnlyOntoAnEmptySlot) {
    AutomarketData& market = Market();
    UsedCarItemData car;
    car.carIndex = 4;
    car.sellMoney = 7000;
    car.highPriceCount = 5;
    market.AddSellItem(car, 1);  // locked
    // One past the last slot; it must be ignored and not read out of range.
    market.AddSellItem(car, 6);
    EXPECT_EQ(market.SellParkingNum(), 1);
    market.AddSellItem(car, 0);
    const UsedCarItemData& onSale = *market.sellItemDatas[0];
    EXPECT_EQ(onSale.state, STATE::FULL);
    EXPECT_EQ(onSale.carIndex, 4);
    EXPECT_EQ(onSale.currSellMoney, 7000);
    // The asking price becomes the current price, but the count of high offers starts afresh: 5 on
    // the car that came in, 0 on the slot.
    EXPECT_EQ(onSale.highPriceCount, 0);
    EXPECT_EQ(market.SellParkingNum(), 0);
    EXPECT_EQ(market.UnlockSellItemsCount(), 3);
    car.carIndex = 9;
    // The slot is taken now, so car 9 is turned away and car 4 stays.
    market.AddSellItem(car, 0);
    EXPECT_EQ(onSale.carIndex, 4);
}

TEST_F(MarketRecordTest, ABuyerComesOnlyToACarOnItsShowcaseWhoseWaitIsOver) {
    AutomarketData& market = Market();
    std::vector<int> arrivals;
    EventMgr::Instance().AddListener(EventName::ADD_SELL_CHAT, &listener,
                                     [&](int slot) { arrivals.push_back(slot); });
    // Every slot starts out ready for a buyer. The lines below then spoil one condition on each
    // slot but the fifth, so index 4 alone may get one.
    for (const auto& slot : market.sellItemDatas) {
        slot->state = STATE::FULL;
        slot->canChat = true;
        slot->sellTime = Now().AddSeconds(-1);
    }
    // A wait that ends exactly now is not over; the time has to lie in the past.
    market.sellItemDatas[0]->sellTime = Now();  // not yet
    market.sellItemDatas[1]->canChat = false;
    market.sellItemDatas[2]->state = STATE::EMPTY;
    market.sellItemDatas[3]->isChat = true;
    market.sellItemDatas[5]->state = STATE::UNOPEN;
    market.UpdateSaleChat();
    EXPECT_THAT(arrivals, testing::ElementsAre(4));
    EXPECT_TRUE(market.sellItemDatas[4]->isChat);
    // The buyer of slot 4 is marked as waiting by the first call, so a second one must not
    // announce the same arrival again.
    market.UpdateSaleChat();
    EXPECT_EQ(arrivals.size(), 1u);
    EXPECT_TRUE(market.IsChat());
}

// A new game has two open positions, so one car leaves room and the second fills the warehouse.
TEST_F(MarketRecordTest, TheWarehouseIsFullWhenEveryUnlockedPositionHoldsACar) {
    AutomarketData& market = Market();
    market.recycleCarDatas.push_back(std::make_shared<UseCarWareHouseData>());
    EXPECT_FALSE(market.IsFull());
    market.recycleCarDatas.push_back(std::make_shared<UseCarWareHouseData>());
    EXPECT_TRUE(market.IsFull());
}

}  // namespace

}  // namespace game
