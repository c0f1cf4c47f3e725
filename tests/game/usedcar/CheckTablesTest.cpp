// The shipped tables against what the check scene and the market take for granted in them.

#include "game/data/tables/CarTables.h"
#include "game/data/tables/UsedCarTables.h"
#include "game/support/DataTest.h"
#include "game/usedcar/market/AutomarketData.h"

namespace game {

namespace {

using Tables = GameConfigDataBase;

// Works on the loaded tables alone, with no scene, so a failure points at a row of data; the
// messages name the row or car.
class CheckTablesTest : public DataTest {
protected:
    void SetUp() override { Load(); }
};

// Both lists are read by position, so row i must carry id i + 1 in each: row 0 has id "1" and its
// page has CarId 1. A gap or a swapped row would pair a car with another car's page.
TEST_F(CheckTablesTest, EveryCarOfTheCatalogueHasItsBookPageUnderTheSameId) {
    const auto& cars = Tables::GetConfigDatas<AutoGuideConfig>();
    const auto& pages = Tables::GetConfigDatas<CarHandbookConfig>();
    // Stops the test on unequal sizes, because the loop indexes both lists with the same i.
    ASSERT_EQ(cars.size(), pages.size());
    for (std::size_t i = 0; i < cars.size(); ++i) {
        const std::string id = std::to_string(i + 1);
        EXPECT_EQ(cars[i]->id, id);
        EXPECT_EQ(pages[i]->id, id);
        EXPECT_EQ(pages[i]->CarId, static_cast<int>(i + 1)) << id;
        EXPECT_GT(pages[i]->Chance, 0) << id;
        EXPECT_GE(cars[i]->SellMoney, 100) << id;
        EXPECT_EQ(pages[i]->ModelName, cars[i]->ModelName) << id;
    }
}

TEST_F(CheckTablesTest, EveryTaskCarHasThreeCardsOneOfThemWithFiveStars) {
    for (const TaskConfig* task : Tables::GetConfigDatas<TaskConfig>()) {
        ASSERT_NE(Tables::GetConfigData<AutoGuideConfig>(task->CarId), nullptr) << task->id;
        int cards = 0;
        int fiveStars = 0;
        for (const TaskCardInfoConfig* card : Tables::GetConfigDatas<TaskCardInfoConfig>()) {
            // Cards are matched by the id of the task's car, although their field is called
            // TaskId.
            if (card->TaskId != std::to_string(task->CarId)) continue;
            ++cards;
            // Throws on text that does not start with a number, which also fails the test.
            const int star = std::stoi(card->Star);
            EXPECT_GE(star, 1) << card->id;
            EXPECT_LE(star, 5) << card->id;
            fiveStars += star == 5;
            EXPECT_GT(card->currentPrice, 0) << card->id;
            EXPECT_LE(card->currentPrice, card->orginPrice) << card->id;
            EXPECT_FALSE(card->UseYear.empty()) << card->id;
        }
        EXPECT_EQ(cards, 3) << "car " << task->CarId;
        EXPECT_EQ(fiveStars, 1) << "car " << task->CarId;
    }
}

TEST_F(CheckTablesTest, EverySlotAndPositionOfTheMarketHasItsRow) {
    const AutomarketData fresh;
    EXPECT_EQ(Data().usedCarConfig.at(1).size(), fresh.buyItemDatas.size());
    EXPECT_EQ(Data().usedCarConfig.at(3).size(), fresh.sellItemDatas.size());
    // At least, not equal: a fresh record lists just the positions open from the start, while the
    // table also has rows for those still to be unlocked.
    EXPECT_GE(Data().usedCarConfig.at(2).size(), fresh.recycleCarUnlockPos.size());
    for (const auto& [type, rows] : Data().usedCarConfig) {
        for (const UsedCarConfig* row : rows) EXPECT_FALSE(row->needMoney.empty()) << row->id;
    }
}

}  // namespace

}  // namespace game
