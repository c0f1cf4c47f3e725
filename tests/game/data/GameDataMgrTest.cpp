/*
 * Checks the rules by which the game's central data changes and is looked up: money and other
 * counts, levels, tables keyed by popularity or play time, car and item lookups, cards and
 * used-car tasks. Most tests put small tables or a stored section in place, load the game, change
 * it through its setters and compare the answers at the edges of each range. Tables have to be set
 * before Load or MountTables, which make them available to the lookups. Where events or stored
 * text matter, a Step comes before the check.
 */
#include "game/data/save/AllRecords.h"
#include "game/data/save/SavePath.h"
#include "game/data/tables/WorkshopTables.h"
#include "game/framework/core/GameUtils.h"
#include "game/framework/events/EventMgr.h"
#include "game/racing/records/MaxCarData.h"
#include "game/support/DataTest.h"

namespace game {

namespace {

using GameUtils::NumToList;
using testing::ElementsAre;

class GameDataMgrTest : public DataTest {
protected:
    Object listener;
};

TEST_F(GameDataMgrTest, OnlyEarningIsReportedAsEarnings) {
    LoadStartedGame();
    RecordAnalytics();
    Data().SetMoney(NumToList(100));
    Data().SpendMoney(30);
    EXPECT_THAT(analytics, testing::IsEmpty());

    Data().EarnMoney(1250);
    // 100 - 30 + 1250 = 1320 is the total, while the analytics record below must carry only the
    // 1250 that were earned.
    EXPECT_EQ(Data().Money(), NumToList(1320));
    ASSERT_EQ(analytics.size(), 1u);
    EXPECT_EQ(analytics[0].At("properties").At("Money_All").AsInteger(), 1250);
}

TEST_F(GameDataMgrTest, OverspendingLeavesZero) {
    LoadStartedGame();
    // Optional, so that an event announcing zero can be told from no event at all.
    std::optional<BigNumber> announced;
    EventMgr::Instance().AddListener(EventName::UPDATE_MONEY, &listener,
                                     [&](const BigNumber& total) { announced = total; });
    Data().SpendMoney(GameUtils::StrToList("1000000000000"));
    Step();
    EXPECT_EQ(announced, BigNumber());
    EXPECT_EQ(Stored(SavePath::MONEY).ToString(), "[0]");
}

TEST_F(GameDataMgrTest, SettersRaiseTheirEventsAndCreditsOnlySave) {
    LoadStartedGame();
    std::vector<std::string_view> raised;
    const auto note = [&](const auto& event) {
        // Capturing event by reference binds to the event constant and not to the parameter, so it
        // stays valid after note has returned.
        EventMgr::Instance().AddListener(event, &listener, [&raised, &event] { raised.push_back(event); });
    };
    note(EventName::UPDATE_DIAMOND);
    note(EventName::UPDATE_POPULARITY);
    note(EventName::UPDATE_CAR_PARTS);
    Data().SetDiamond(1);
    Data().SetPopularity(2);
    // One below the maximum, so that the credit of 10 below must stop at INT64_MAX and not
    // overflow.
    Data().SetCarPart3(INT64_MAX - 1);
    Step();

    Data().CreditDiamond(10);
    Data().CreditPopularity(10);
    Data().CreditCarPart3(10);
    Step();
    // Still three entries after the second step, so the credits raised nothing; the relaunch then
    // shows that they were saved.
    EXPECT_THAT(raised, ElementsAre(EventName::UPDATE_DIAMOND, EventName::UPDATE_POPULARITY,
                                    EventName::UPDATE_CAR_PARTS));
    Relaunch();
    EXPECT_EQ(std::tuple(Data().Diamond(), Data().Popularity(), Data().CarPart3()),
              std::tuple(11, 12u, INT64_MAX));
}

TEST_F(GameDataMgrTest, TheLevelFollowsThePopularity) {
    UseTable("ShengwanLv", "id,lv,Shengwang\n2,2,10\n3,3,50\n4,4,100");
    Load();
    // Popularity, level, progress and its text. At 75 the level is 3, which began at 50 and ends
    // at 100, so 25 of 50 are done. Below the first row and at the top level there is no range to
    // measure, and progress is 1 with an empty text.
    const std::tuple<std::uint64_t, int, float, std::string> cases[] = {
        {9, 1, 1, ""}, {10, 2, 0, "0/40"}, {75, 3, 0.5f, "25/50"}, {100, 4, 1, ""}, {100'000'000, 4, 1, ""}};
    for (const auto& expected : cases) {
        Data().SetPopularity(std::get<0>(expected));
        EXPECT_EQ(std::tuple(Data().Popularity(), Data().Level(), Data().LevelPrg(), Data().LevelPrgStr()),
                  expected);
    }
    // Beyond a million times the top level's popularity no more is counted.
    Data().SetPopularity(UINT64_MAX);
    // The top row asks for 100, and a million times that is 100,000,000.
    EXPECT_EQ(Data().Popularity(), 100'000'000u);
    Data().CreditPopularity(1);
    EXPECT_EQ(Data().Popularity(), 100'000'000u);
}

TEST_F(GameDataMgrTest, StepTablesAnswerWithTheFirstKeyAboveThePopularity) {
    Load();
    // A key equal to the popularity is already passed: 599 still gives 1 and 600 gives 2. Beyond
    // the last key the answer stays at a final value, 9 and 34 here.
    const std::tuple<std::uint64_t, float, float> cases[] = {{599, 1, 1},     {600, 2, 1},    {1300, 5, 1.5f},
                                                             {4000, 9, 4.5f}, {20199, 9, 32}, {99999, 9, 34}};
    for (const auto& [popularity, money, usedCar] : cases) {
        Data().SetPopularity(popularity);
        EXPECT_EQ(std::pair(Data().GetMoneyByPopularty(), Data().UsedCarByPopularity()),
                  std::pair(money, usedCar))
            << popularity;
    }
}

TEST_F(GameDataMgrTest, TrafficFollowsThePlayTime) {
    Load();
    // Each entry starts at its first number, in play time, and its last is the waitNum: 60 already
    // gives 2, while 59 comes before any entry and gives 5.
    GameConfig::Instance().trafficFlowFromTimes = {{60, 8, 2}, {600, 4, 3}};
    for (const auto& [played, waitNum] : {std::pair(59, 5), {60, 2}, {600, 3}}) {
        Data().playerData->gameTimeNum = played;
        EXPECT_EQ(Data().TrafficFlow().waitNum, waitNum);
    }
}

TEST_F(GameDataMgrTest, CarsComeWithinReachInCatalogueOrder) {
    UseTable("AutoGuideConfig", "id,NeedPopularity\n1,0\n2,10\n3,50\n4,20");
    Load();
    EXPECT_FALSE(Data().HasCarhandbookTips());
    Data().SetPopularity(20);
    EXPECT_TRUE(Data().HasCarhandbookTips());
    // Car 4 needs only 20 but stands behind car 3, which needs 50, so the count stops at car 2,
    // whose index from 0 is 1.
    EXPECT_EQ(Data().UsedcarMaxCarIndex(), 1);
}

TEST_F(GameDataMgrTest, ItemsAreLookedUpByKind) {
    UseTable("GasConfig", "id,UnlockLv\n1,1\n2,2\n3,3");
    // Levels count from 0 without a gap: item 1 has 0, 1 and 3, so its highest is 1, and item 2
    // has no 0, so it gets -1.
    UseTable("GasSkillLvupConfig", "id\n1_0\n1_1\n1_3\n2_1");
    MountTables();
    EXPECT_EQ(GameDataMgr::ItemsCountByBuildingLevel(SERVICE_TYPE::Gastation, 2), 2);
    EXPECT_EQ(GameDataMgr::GetSkillLevelupMax(SERVICE_TYPE::Gastation, 1), 1);
    EXPECT_EQ(GameDataMgr::GetSkillLevelupMax(SERVICE_TYPE::Gastation, 2), -1);
    EXPECT_EQ(GameDataMgr::GetShopConfig(SERVICE_TYPE::Gastation, "1"), nullptr);
    EXPECT_EQ(GameDataMgr::GetShopConfig(SERVICE_TYPE::WASH, "1"),
              GameConfigDataBase::GetConfigData<WashConfig>(1));
    EXPECT_EQ(GameDataMgr::ItemsCount(SERVICE_TYPE::TEST), 0);
}

TEST_F(GameDataMgrTest, TheBestCarTakesItsHandlingBonusFromItsOwnRunOfRows) {
    std::string levels = "id,UpQte";
    for (int row = 0; row < 60; ++row) levels += fmt::format("\n{},{}", row + 1, row);
    UseTable("CarLevelUpConfig", levels);
    UseTable("CarHandbookConfig", "id,Topspeed,Qte,SpeedRatio\n1,100,1,1\n2,200,2,1.5");
    Load();
    CarLevelUpdaData raceCars = *Data().carLevelUpDatas;
    raceCars.carDatas.at("2").stateValue = 40;
    Data().carLevelUpDatas = std::move(raceCars);
    // Built only after the changed records are in place, since it takes its values from the game's
    // data when it is constructed.
    const MaxCarData best;
    EXPECT_EQ(std::tie(best.topSpeed, best.qte, best.speedRatio, best.stateValue),
              std::tuple(200, 32, 1.5f, 40));
}

TEST_F(GameDataMgrTest, CardsRunForThirtyDaysAndPlatinumWins) {
    constexpr std::int64_t kDay = 86400;
    const std::int64_t now = GameUtils::CurTimeLong();
    // Activation times of platinum and gold, then what 200 becomes: 300 with platinum, 220 with
    // gold, and 300 with both, as they do not add up. A card has ended once exactly 30 days have
    // passed, and one activated at this very second does not count yet.
    const std::tuple<std::int64_t, std::int64_t, std::int64_t> cases[] = {
        {0, 0, 200},
        {now - 30 * kDay + 1, now - 1, 300},
        {now - 30 * kDay, now - 29 * kDay, 220},
        {now, now - 30 * kDay, 200}};
    for (const auto& [platinum, gold, income] : cases) {
        PlayerData player;
        player.platinumData.activeTime = platinum;
        player.vipGoldData.activeTime = gold;
        EXPECT_EQ(player.IsVipGold(200), income);
        EXPECT_EQ(player.IsVipGold(NumToList(200)), NumToList(income));
    }
}

TEST_F(GameDataMgrTest, ADealFulfilsOneAcceptedTaskAndVipTasksFirst) {
    UseTable("UseCarTaskConfig", "id,stage\n1,1\n2,2");
    Store(SavePath::PLAYER_DATA, R"({
        "usedCarVIPTask": [{"config": "2", "targetCarIndex": -1, "conditionNum": 1},
                           {"config": "1", "targetCarIndex": -1, "conditionNum": -1},
                           {"config": "1", "targetCarIndex": 2, "conditionNum": 1}],
        "usedCarDailyTask": [{"config": "1", "targetCarIndex": -1, "conditionNum": 1}]})");
    Load();
    PlayerData& player = *Data().playerData;
    const auto states = [&] {
        return std::tuple(player.usedCarVIPTask[0]->conditionNum, player.usedCarVIPTask[1]->conditionNum,
                          player.usedCarVIPTask[2]->conditionNum, player.usedCarDailyTask[0]->conditionNum);
    };
    // A deal at stage 1 for car 2. The first VIP task has stage 2 and the second is at -1, not
    // accepted, so the third is fulfilled and drops to 0.
    player.UpdateTaskData(1, 2);
    EXPECT_EQ(states(), std::tuple(1, -1, 0, 1));
    // With the third VIP task at 0, the same deal falls to the daily task, whose target of -1
    // admits any car.
    player.UpdateTaskData(1, 2);
    EXPECT_EQ(states(), std::tuple(1, -1, 0, 0));
}

}  // namespace

}  // namespace game
