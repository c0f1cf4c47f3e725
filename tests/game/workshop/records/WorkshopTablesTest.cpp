// The shipped tables against what the workshop takes for granted in them.

#include <set>

#include "game/data/GameConfig.h"
#include "game/data/PlayerData.h"
#include "game/data/tables/BusinessTables.h"
#include "game/data/tables/CarTables.h"
#include "game/data/tables/ShopTables.h"
#include "game/data/tables/WorkshopTables.h"
#include "game/support/DataTest.h"
#include "game/workshop/buffs/BuffMgr.h"
#include "game/workshop/workers/WorkerNames.h"

namespace game {

namespace {

using Tables = GameConfigDataBase;
using enum SERVICE_TYPE;

// The kinds that sell items. The test station is not among them; its levels have a table of their
// own.
constexpr SERVICE_TYPE kItemKinds[] = {REPAIR, PAINT, PERFORMANCE, WASH, Canteen, Gastation};

/// The first worker id of a kind, and how many places it has.
struct Staff {
    SERVICE_TYPE type;
    int firstId;
    int places;
};
constexpr Staff kStaff[] = {{REPAIR, 2, 6}, {PAINT, 8, 3},    {PERFORMANCE, 11, 3},
                            {WASH, 13, 3},  {Canteen, 24, 4}, {Gastation, 28, 4}};

class WorkshopTablesTest : public DataTest {
protected:
    // GoogleTest makes a new fixture for every test, so the tables are loaded before each one.
    void SetUp() override { Load(); }

    // Gives the enumerator's name for failure messages, or "?" for a value that has none.
    static std::string KindName(SERVICE_TYPE type) { return boost::describe::enum_to_string(type, "?"); }
};

TEST_F(WorkshopTablesTest, CustomersFindTheirModelsGradesAndServiceCounts) {
    const auto& catalogue = Tables::GetConfigDatas<AutoGuideConfig>();
    ASSERT_GE(catalogue.size(), 4u);
    std::set<std::string> models;
    for (const AutoGuideConfig* car : catalogue) {
        // insert reports false in second when the name is already in the set, which is how a
        // repeated model is caught.
        EXPECT_TRUE(models.insert(car->ModelName).second) << "model " << car->ModelName << " twice";
        const auto* page = Tables::GetConfigData<CarHandbookConfig>(car->id);
        ASSERT_NE(page, nullptr) << "car " << car->id << " has no page in the car book";
        EXPECT_NE(GameDataMgr::StringToQuality(page->Grade), CarQuality::None) << "car " << car->id;
        EXPECT_GT(page->Chance, 0) << "car " << car->id;
    }
    EXPECT_NE(Tables::GetConfigData<CarQualityConfig>("1"), nullptr);
    EXPECT_NE(Tables::GetConfigData<ServiceUnlockConfig>("1"), nullptr);

    // A row gives the weights for a customer wanting one, two or three services when that many
    // kinds are staffed. With 1 kind the weights for two and three must be zero, with 2 kinds only
    // the weight for three; for 3 and 4 kinds the inner loop has nothing to check.
    for (int kinds = 1; kinds <= 4; ++kinds) {
        const auto& row = Tables::Require<ServiceCountConfig>(kinds);
        const int weights[] = {row.One, row.Two, row.Three};
        EXPECT_GT(row.One + row.Two + row.Three, 0) << "row " << kinds;
        for (int count = kinds + 1; count <= 3; ++count) {
            EXPECT_EQ(weights[count - 1], 0)
                << kinds << " staffed kinds cannot give " << count << " services";
        }
    }
    for (const BillBoardConfig* billboard : Tables::GetConfigDatas<BillBoardConfig>()) {
        EXPECT_LT(billboard->Time, GameDataMgr::carInterval) << "billboard row " << billboard->id;
    }
}

TEST_F(WorkshopTablesTest, ItemsAreListedByTheStarThatOpensThemAndHaveEveryLevel) {
    const int lastLevel = GameConfig::Instance().skillLvLimit;
    for (const SERVICE_TYPE type : kItemKinds) {
        SCOPED_TRACE(KindName(type));
        const Rows<WorkshopConfigBase> items = GameDataMgr::Items(type);
        ASSERT_FALSE(items.empty());
        EXPECT_LE(items.size(), 99u);
        EXPECT_EQ(items[0]->UnlockLv, 1);
        EXPECT_GT(items[0]->Chance, 0);
        for (int i = 0; i < std::ssize(items); ++i) {
            const WorkshopConfigBase& item = *items[i];
            // Ids must run 1, 2, 3 without a gap, because an item's position plus one is used as
            // its id in the lookups below.
            EXPECT_EQ(item.id, std::to_string(i + 1));
            EXPECT_GE(item.UnlockLv, 1);
            EXPECT_LE(item.UnlockLv, GameConfig::Instance().buildingLvLimit);
            if (i > 0) {
                // Equal stars may follow each other, but a lower one may not come after a higher
                // one. Code that takes the first so many items as the open ones depends on this
                // order.
                EXPECT_GE(item.UnlockLv, items[i - 1]->UnlockLv) << "item " << item.id << " is out of order";
            }
            EXPECT_EQ(GameDataMgr::GetSkillLevelupMax(type, i + 1), lastLevel) << "item " << item.id;
            // Level 0 has a row too, so an item has lastLevel + 1 of them. Keys join item and
            // level: the third item at level 0 is "3_0".
            for (int level = 0; level <= lastLevel; ++level) {
                const auto* row = GameDataMgr::GetSkillConfig(type, fmt::format("{}_{}", i + 1, level));
                if (row == nullptr) continue;  // Reported above.
                EXPECT_LE(row->NeedPopularity, std::ssize(Tables::GetConfigDatas<ShengwanLv>()))
                    << "a player level";
            }
        }
    }
}

TEST_F(WorkshopTablesTest, EveryItemHasItsAnimationAndTheOpeningCanAffordItsFirst) {
    // Only the four kinds of bay are checked for animations; canteen and gas station items are
    // left out.
    for (const SERVICE_TYPE type : {REPAIR, PAINT, PERFORMANCE, WASH}) {
        for (const WorkshopConfigBase* item : GameDataMgr::Items(type)) {
            if (type == WASH) {
                EXPECT_FALSE(item->Animation.empty()) << "wash item " << item->id;
            }
            // Outside the wash an item may go without an animation, but a name that is given must
            // have its row.
            if (item->Animation.empty()) continue;
            EXPECT_NE(Tables::GetConfigData<SkillAnimConfig>(item->Animation), nullptr)
                << KindName(type) << " item " << item->id << " plays " << item->Animation;
        }
    }
    EXPECT_NE(Tables::GetConfigData<SkillAnimConfig>("6"), nullptr);
    EXPECT_NE(Tables::GetConfigData<SkillAnimConfig>("60"), nullptr);

    // The opening tutorial buys the first repair level at level 1 with no parts, and is paid for a wash.
    const auto& firstRepair = *GameDataMgr::GetSkillConfig(REPAIR, "1_1");
    EXPECT_LE(firstRepair.NeedPopularity, 1);
    EXPECT_EQ(firstRepair.Parts, 0);
    EXPECT_GT(GameDataMgr::GetSkillConfig(WASH, "1_1")->GetMoney, 0);
    // It neither raises the car nor lowers it.
    EXPECT_FALSE(Tables::Require<SkillAnimConfig>(GameDataMgr::Items(REPAIR)[0]->Animation).IsUp);
}

TEST_F(WorkshopTablesTest, EveryWorkerHasAllLevelsAndARoomyPocketFromTheFirst) {
    const int levels = GameConfig::Instance().workerLvLimit;
    for (const auto& [type, firstId, places] : kStaff) {
        for (int place = 0; place < places; ++place) {
            // The level tables are keyed one above the worker id: repair has ids 2 to 7 and
            // therefore rows 3 to 8. A missing key makes at() throw, which fails the test.
            const int key = firstId + place + 1;
            SCOPED_TRACE(fmt::format("{} place {}, rows {}", KindName(type), place, key));
            const auto& proficiency = Data().workerLevelUpConfigs.at(key);
            const auto& skill = Data().workersSkillLevelConfigs.at(key);
            EXPECT_EQ(std::ssize(proficiency), levels);
            EXPECT_EQ(std::ssize(skill), levels);
            // Both first rows add to what a worker can hold. If their sum were zero, they would
            // give a new worker's pocket no room.
            EXPECT_GT(proficiency.front()->Gold + skill.front()->Gold, 0);
        }
    }
    for (int number = 1; number <= 6; ++number)
        EXPECT_NE(Tables::GetConfigData<WorkerConfig>(number), nullptr);
    EXPECT_EQ(std::ssize(Data().testWorkLevelUpConfiges), GameConfig::Instance().testShopLvLimit);
}

TEST_F(WorkshopTablesTest, EveryPlaceCanBeBuiltInOrderAndTakesTime) {
    const auto& rows = Tables::GetConfigDatas<WorkerUnlockConfig>();
    // The ranges expected below add up to this total: 6 test stops, 5 repair bays, 9 other bays, 1
    // warehouse, 1 operation center, 4 canteen and 4 gas station places. A row of any further type
    // would break the sum.
    EXPECT_EQ(rows.size(), 30u);
    std::map<int, std::vector<int>> indexes;
    for (const WorkerUnlockConfig* row : rows) {
        // Indexes are kept in table order and not sorted, so the comparisons below catch rows out
        // of order as well as gaps and repeats.
        indexes[row->Type].push_back(row->Index);
        EXPECT_GT(row->Time, 0) << "row " << row->id;
    }
    // Both ends are included: from(2, 6) gives 2, 3, 4, 5, 6.
    const auto from = [](int first, int last) {
        std::vector<int> run;
        for (int i = first; i <= last; ++i) run.push_back(i);
        return run;
    };
    using enum WorkerUnlockConfig::Kind;
    // Test stops and repair bays start at 2, since the first of each has no row to be built from.
    EXPECT_EQ(indexes[kTestStop], from(2, 7));
    EXPECT_EQ(indexes[kRepair], from(2, 6));
    for (const int bay : {kWash, kPaint, kPerformance}) EXPECT_EQ(indexes[bay], from(1, 3)) << "type " << bay;
    EXPECT_EQ(indexes[kPartsWarehouse], from(1, 1));
    EXPECT_EQ(indexes[kOperationCenter], from(1, 1));
    EXPECT_EQ(indexes[kCanteen], from(1, 4));
    EXPECT_EQ(indexes[kGasStation], from(1, 4));

    // Both gate the first bay, and only one of them is shown.
    const auto& firstBays = Tables::Require<ServiceUnlockConfig>(1);
    // Find counts from zero while the rows count these bays from one, so place 0 is the row with
    // index 1.
    EXPECT_EQ(WorkerUnlockConfig::Find(PAINT, 0)->Level, firstBays.Paint);
    EXPECT_EQ(WorkerUnlockConfig::Find(PERFORMANCE, 0)->Level, firstBays.Performance);
}

TEST_F(WorkshopTablesTest, EachStarCanBeEarnedWithTheItemsOpenBeforeIt) {
    const int stars = GameConfig::Instance().buildingLvLimit;
    // Row ids do not follow the order of the enum, so they are paired by hand. Row 5 belongs to
    // none of these kinds and only has its sizes checked above.
    const std::pair<std::string, SERVICE_TYPE> kinds[] = {
        {"1", REPAIR}, {"2", WASH}, {"3", PAINT}, {"4", PERFORMANCE}, {"6", Canteen}, {"7", Gastation}};
    for (int id = 1; id <= 7; ++id) {
        const auto& row = Tables::Require<WorkShopBuildingLevelStar>(id);
        EXPECT_EQ(std::ssize(row.LvStarExp), stars) << "row " << id;
        EXPECT_EQ(std::ssize(row.NeedMoney), stars) << "row " << id;
    }
    for (const auto& [id, type] : kinds) {
        const auto& row = Tables::Require<WorkShopBuildingLevelStar>(id);
        // The last star leads to no further one, so its entry is not checked. The second condition
        // keeps the index inside a list that is too short, because the failed size check above
        // does not end the test.
        for (int star = 1; star < stars && star <= std::ssize(row.LvStarExp); ++star) {
            int reachable = 0;
            // Adds up the experience from raising every item open at this star to its top level.
            // Two items worth 10 a level with 5 levels each make 100, so the next star may ask for
            // 100 but not for 101, or the player would be stuck.
            for (int i = 0; i < GameDataMgr::ItemsCountByBuildingLevel(type, star); ++i) {
                reachable +=
                    GameDataMgr::Items(type)[i]->GetExp * GameDataMgr::GetSkillLevelupMax(type, i + 1);
            }
            EXPECT_GT(row.LvStarExp[star - 1], 0) << KindName(type) << " star " << star;
            EXPECT_LE(row.LvStarExp[star - 1], reachable) << KindName(type) << " star " << star;
        }
    }
}

TEST_F(WorkshopTablesTest, BuffsNeverTakeAWholeJobAway) {
    EXPECT_EQ(Tables::GetConfigDatas<DiamondConfig>().size(), 144u);
    // Every diamond upgrade at its top, and nothing on show yet.
    std::vector<int>& rows = Data().playerData->diamondLevelIndex;
    // Each upgrade owns a run of kLevels rows, and its entry is the index of the current one. With
    // 10 levels, say, upgrade 0 would end at row 9 and upgrade 2 at row 29. The entry is written
    // before BuffMgr is told to update that upgrade.
    for (int upgrade = 0; upgrade < std::ssize(rows); ++upgrade) {
        rows[upgrade] = (upgrade + 1) * DiamondConfig::kLevels - 1;
        BuffMgr::Instance().UpdateDiamondshop(upgrade);
    }
    // The most a buff can gain from the car show: its strongest single car plus its strongest
    // union entry, with 0 for either when there is none. Cars at 0.05 and 0.08 and a union entry
    // at 0.1 give 0.18.
    const auto bestShow = [](const std::string& buff) {
        float car = 0;
        for (const CarHandbookConfig* page : Tables::GetConfigDatas<CarHandbookConfig>()) {
            EXPECT_GE(page->Buffeffect, 0) << "car " << page->id;
            EXPECT_LT(page->Buffeffect, 1) << "car " << page->id;
            if (page->BuffID == buff) car = std::max(car, page->Buffeffect);
        }
        float together = 0;
        for (const UnionBuff& entry : GameConfig::Instance().unionBuffs) {
            if (entry.BuffID == buff) together = std::max(together, entry.effect);
        }
        return car + together;
    };
    // The car-show buff that shortens each kind's jobs.
    const std::pair<SERVICE_TYPE, std::string> kinds[] = {
        {TEST, "1"}, {REPAIR, "2"}, {WASH, "3"}, {PAINT, "4"}, {PERFORMANCE, "5"}};
    for (const auto& [type, buff] : kinds) {
        EXPECT_GT(BuffMgr::Instance().ServiceTime(type), 0) << KindName(type);
        // These are shares of the job's time, so their sum must stay below 1 or nothing of the job
        // would be left. Shares of 0.4, 0.2 and 0.1 leave 0.3 of it. Buff "10" is counted for
        // every kind, on top of the kind's own.
        EXPECT_LT(BuffMgr::Instance().ServiceTime(type) + bestShow(buff) + bestShow("10"), 1)
            << KindName(type);
    }
}

TEST_F(WorkshopTablesTest, PocketsAndStepsAreListedForEveryPlace) {
    const GameConfig& config = GameConfig::Instance();
    // One entry per place, matching the places listed in kStaff.
    EXPECT_EQ(config.repairMoneyCapacity.size(), 6u);
    EXPECT_EQ(config.paintMoneyCapacity.size(), 3u);
    EXPECT_EQ(config.performanceMoneyCapacity.size(), 3u);
    EXPECT_EQ(config.washMoneyCapacity.size(), 3u);
    // Sorted by the named member, lowest first; equal neighbours are accepted.
    EXPECT_TRUE(std::ranges::is_sorted(config.testingStageToConsume, {}, &StageToConsume::stage));
    EXPECT_TRUE(std::ranges::is_sorted(config.trafficFlowFromTimes, {}, &TrafficFlowFromTime::gameTime));
}

TEST_F(WorkshopTablesTest, NoTwoWorkersShareANameWhileTheTableHasNamesLeft) {
    // The two testers are added by hand because kStaff does not list them.
    std::vector<std::pair<SERVICE_TYPE, int>> workers{{TEST, 0}, {TEST, 1}};
    for (const Staff& staff : kStaff) {
        if (!IsBay(staff.type)) continue;
        for (int place = 0; place < staff.places; ++place) workers.emplace_back(staff.type, place);
    }
    std::map<std::string, std::string> holders;
    for (const auto& [type, place] : workers) {
        const std::string who = KindName(type) + ' ' + std::to_string(place + 1);
        // emplace keeps the first holder of a name and returns that entry when the name is taken,
        // so the failure message can name both workers.
        const auto [holder, isNew] =
            holders.emplace(Tables::Require<WorkerConfig>(WorkerNames::RowOf(type, place)).Name, who);
        EXPECT_TRUE(isNew) << who << " is named as " << holder->second;
    }

    // Past the table's end the names come round again.
    const int names = Tables::GetLength<WorkerConfig>();
    for (int place = 0; place < names; ++place) {
        // Rows are numbered from 1 up to the length of the table. A bare remainder would turn the
        // last row into 0, which the lower bound rules out.
        EXPECT_LE(WorkerNames::RowOf(REPAIR, place), names);
        EXPECT_GE(WorkerNames::RowOf(REPAIR, place), 1);
    }
}

}  // namespace

}  // namespace game
