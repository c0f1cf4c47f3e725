/*
 * Checks the game's configuration tables against what the home screen and shop code rely on: ids
 * that follow positions, links between tables, value limits, and texts and pictures that can be
 * found. The fixture launches the game, and the tests then read the loaded rows without playing. A
 * failure here usually points to a table edit that the code does not expect, and many checks print
 * the row concerned.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "game/data/tables/BusinessTables.h"
#include "game/data/tables/MissionTables.h"
#include "game/data/tables/ShopTables.h"
#include "game/data/tables/UsedCarTables.h"
#include "game/data/tables/WorkshopTables.h"
#include "game/framework/pool/GamePool.h"
#include "game/framework/text/LanMgr.h"
#include "game/home/levels/LevelFeatures.h"
#include "game/home/shop/MembershipCard.h"
#include "game/home/upgrades/DiamondUpgrade.h"
#include "game/support/GameTest.h"

namespace game {
namespace {

using testing::Each;
using testing::Lt;

// Looks for a byte outside ASCII, which every Chinese character has in UTF-8; an accented letter
// counts too. The byte is taken as unsigned because a signed char could never reach 0x80.
bool HasChinese(std::string_view text) {
    return std::ranges::any_of(text, [](unsigned char byte) { return byte >= 0x80; });
}

/// What the home screen and the shop take for granted of the packed tables.
class HomeTablesTest : public GameTest {
protected:
    // Launching in the constructor has the tables loaded before a test body asks for rows.
    HomeTablesTest() { LaunchStartedGame(); }

    template <class Row>
    static const std::vector<const Row*>& Rows() {
        return GameConfigDataBase::GetConfigDatas<Row>();
    }
};

TEST_F(HomeTablesTest, EveryLevelHasARisingThresholdAMoneyMarkAndFeaturesThatCanBeShown) {
    const auto& levels = Rows<ShengwanLv>();
    ASSERT_GT(levels.size(), 20u);
    EXPECT_EQ(levels.front()->Shengwang, 0);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const ShengwanLv& row = *levels[i];
        EXPECT_EQ(row.id, std::to_string(row.lv));
        // Levels run from 1 without gaps, so the row at index 4 is level 5. A gap would break code
        // that steps from one level to the next.
        EXPECT_EQ(row.lv, static_cast<int>(i) + 1);
        EXPECT_GT(row.MaxMoney, 0) << row.id;
        if (i > 0) {
            // Strictly rising thresholds give each popularity value exactly one level.
            EXPECT_GT(row.Shengwang, levels[i - 1]->Shengwang) << row.id;
        }

        const auto features = FeaturesOfLevel(row.lv);
        // Each feature accounts for one bar in NewModule, so an entry lost in parsing makes the
        // two counts differ.
        EXPECT_EQ(features.size(), std::ranges::count(row.NewModule, '|')) << row.NewModule;
        for (const LevelFeature& feature : features) {
            EXPECT_FALSE(HasChinese(LanMgr::GetStr(feature.key))) << feature.key;
            EXPECT_TRUE(GamePool::GetSprite(feature.picture)) << feature.picture;
        }
    }
}

TEST_F(HomeTablesTest, PacksHaveTheIdsAndTypesThatTheirButtonsExpect) {
    for (const auto* pack : Rows<DiamondShopBuyConfig>()) {
        // An id that is not a number throws here and fails the test.
        const int id = std::stoi(pack->id);
        const bool isAd = pack->GetType == DiamondShopBuyConfig::kForVideo;
        SCOPED_TRACE(pack->id);
        // Prices have to be whole numbers: 30 passes, 30.5 does not.
        EXPECT_EQ(pack->PackagePrice, std::trunc(pack->PackagePrice));
        if (isAd) {
            EXPECT_GT(std::stoi(pack->FreeGetCount), 0);
            EXPECT_EQ(pack->FirstPurchase, 0);
        }
        // Only these diamond packs are stocked for their button.
        EXPECT_TRUE(pack->Type != DiamondShopBuyConfig::kDiamonds || isAd || (id >= 3 && id <= 6));
        // A pack for a video shows a plain amount, and one for diamonds minutes of income.
        if (pack->Type != DiamondShopBuyConfig::kDiamonds) {
            EXPECT_EQ(pack->Type,
                      isAd ? DiamondShopBuyConfig::kMoney : DiamondShopBuyConfig::kMinutesOfIncome);
        }
    }
    const auto& gifts = Rows<RewardShopBuyConfig>();
    // Exactly one gift is free; the count compares the price field of each row with zero.
    EXPECT_EQ(std::ranges::count(gifts, 0.0f, &RewardShopBuyConfig::PackagePrice), 1);
    for (const char* paid : {"2", "3", "4"})
        EXPECT_NE(GameConfigDataBase::GetConfigData<RewardShopBuyConfig>(paid), nullptr);
}

TEST_F(HomeTablesTest, EachCardHasItsRowAndRewards) {
    ASSERT_EQ(Rows<VipShopBuyConfig>().size(), 2u);
    for (const VipType type : {VipType::WeekCard, VipType::MonthCard}) {
        const MembershipCard& card = MembershipCard::Of(type);
        const auto& row = GameConfigDataBase::Require<VipShopBuyConfig>(card.rowId);
        // The length of a card is held both in code and in the table, and the two have to agree.
        EXPECT_EQ(row.Time, card.days);
        const VipReward first = VipReward::Parse(row.FirstBuy);
        const VipReward daily = VipReward::Parse(row.DaysReword);
        EXPECT_GT(first.money, 0);
        EXPECT_GT(first.diamonds, 0);
        EXPECT_GT(daily.money, 0);
        EXPECT_GT(daily.diamonds, 0);
    }
}

TEST_F(HomeTablesTest, TheUpgradesStartAtNothingStayBelowAWholeAndReadInEnglish) {
    const auto& rows = Rows<DiamondConfig>();
    // The rows form 24 consecutive blocks of kLevels, one block per upgrade. The indexing below
    // depends on this, so a wrong size ends the test at once.
    ASSERT_EQ(rows.size(), 24u * DiamondConfig::kLevels);
    for (int u = 0; u < DiamondUpgrade::Count(); ++u) {
        EXPECT_EQ(rows[u * DiamondConfig::kLevels]->UpValue, 0) << u;
        // Cut times and discounts
        if (u >= 7 && u <= 22) {
            // Offset 5 is the sixth row of the upgrade's block. A value of 100 would take off the
            // whole time or price.
            EXPECT_LT(rows[u * DiamondConfig::kLevels + 5]->UpValue, 100) << u;
        }
        const DiamondUpgrade upgrade(u);
        for (const std::string& text : {upgrade.Name(), upgrade.Description(), upgrade.CurrentValue()}) {
            EXPECT_FALSE(HasChinese(text)) << text;
        }
    }
}

TEST_F(HomeTablesTest, TheRowsThatTheHomeScreenLooksUpExist) {
    const auto& tasks = Rows<TaskConfig>();
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        const TaskConfig& task = *tasks[i];
        // Task ids count from 1 in row order, so index 0 holds task 1.
        EXPECT_EQ(task.id, std::to_string(i + 1));
        EXPECT_NO_THROW((void)std::stoi(task.NeedLevel)) << task.id;
        // The link runs from the task's CarId to the card's TaskId, compared as numbers although
        // the card stores text.
        EXPECT_TRUE(std::ranges::any_of(Rows<TaskCardInfoConfig>(), [&](const auto* card) {
            return std::stoi(card->TaskId) == task.CarId;
        })) << task.id;
    }
    EXPECT_GT(Rows<TaskScheduleConfig>().size(), 10u);
    for (const auto* parts : Rows<PartsConfig>()) EXPECT_TRUE(parts->id.starts_with("1_")) << parts->id;
    for (const auto* member : Rows<OperationCenterConfig>()) {
        // An operations badge type has to be one of these four.
        EXPECT_THAT((std::vector<std::string>{"1", "2", "3", "4"}),
                    testing::Contains(member->AdditionBuffType));
    }
    EXPECT_NE(GameConfigDataBase::GetConfigData<ServiceUnlockConfig>(1), nullptr);
    for (const char* mission : {"13", "51", "4", "15", "36", "44", "45", "46"}) {
        EXPECT_NE(GameConfigDataBase::GetConfigData<MissionConfig>(mission), nullptr) << mission;
    }
    std::vector<float> cuts;
    for (const auto* billboard : Rows<BillBoardConfig>()) cuts.push_back(billboard->Time);
    EXPECT_THAT(cuts, Each(Lt(6)));
}

}  // namespace
}  // namespace game
