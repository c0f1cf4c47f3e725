/*
 * Starts a game with a given number of diamonds, opens the upgrade market and buys upgrades,
 * either by DiamondUpgrade directly or by tapping the cards. The results are read from the buffs,
 * the remaining diamonds, the analytics calls and the look of the cards. The first test also
 * restarts the game to see the buffs return with the saved levels.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/save/SavePath.h"
#include "game/data/tables/ShopTables.h"
#include "game/home/upgrades/DiamondShopItem.h"
#include "game/home/upgrades/DiamondShop_UICtrl.h"
#include "game/support/GameTest.h"
#include "game/workshop/buffs/BuffMgr.h"

namespace game {
namespace {

class UpgradeMarketTest : public GameTest {
protected:
    DiamondShop_UICtrl& OpenMarket(int diamonds) {
        // Stored before the launch, because the game reads its balance from the save when it
        // starts.
        Store(SavePath::DIAMOND, std::to_string(diamonds));
        LaunchStartedGame();
        return DiamondShop_UICtrl::Open();
    }
};

TEST_F(UpgradeMarketTest, AnUpgradeSetsTheBuffThatItsTextNamesAlsoAfterARestart) {
    const struct {
        int index;
        std::string_view text;
        // A pointer to a member lets one loop read a different buff for each row. Each buff is
        // checked to be 0 before its purchase, so an upgrade that also raised the buff of a later
        // row would be noticed.
        float BuffMgr::*buff;
        float value;
    } cases[] = {
        {5, "Team work lasts longer", &BuffMgr::diamondADTeam, 20},
        {6, "Double checkout lasts longer", &BuffMgr::diamondDiamond, 20},
        {7, "Test station speed", &BuffMgr::diamondTestworkEfficiency, 0.06f},
        {13, "Cost of repair staff upgrades", &BuffMgr::diamondRepairWorkerLevelup, 0.06f},
        {19, "Cost of tuning skill upgrades", &BuffMgr::diamondPerformanceSkill, 0.06f},
        {22, "Cost of parts market upgrades", &BuffMgr::diamondMarketLevelup, 0.06f},
        {23, "Income of every bay", &BuffMgr::diamondAllRevenue, 0.1f},
    };
    OpenMarket(1000);
    ASSERT_EQ(DiamondUpgrade::Count(), 24);
    for (const auto& [index, text, buff, value] : cases) {
        EXPECT_TRUE(DiamondUpgrade(index).Description().starts_with(text)) << text;
        EXPECT_EQ(BuffMgr::Instance().*buff, 0) << text;
        EXPECT_EQ(DiamondUpgrade(index).Buy(), std::nullopt);
        EXPECT_FLOAT_EQ(BuffMgr::Instance().*buff, value) << text;
    }
    Step();
    Launch();
    for (const auto& [index, text, buff, value] : cases)
        EXPECT_FLOAT_EQ(BuffMgr::Instance().*buff, value) << text;
}

TEST_F(UpgradeMarketTest, ACardBuysOneLevelATapAfterBeingReusedAndStopsAtTheTop) {
    // The prices of the five levels of this upgrade, 520 in all, so that the fifth purchase leaves
    // exactly 0.
    OpenMarket(20 + 40 + 80 + 140 + 240);
    Run(1);
    // Four long drags one way and four back, from y 200 up to 1000 and the reverse, make the list
    // reuse its cards. A card that kept the handler of an earlier row would then buy twice or buy
    // the wrong upgrade.
    for (const float way : {1.f, 1.f, 1.f, 1.f, -1.f, -1.f, -1.f, -1.f}) {
        hand.Drag({375, 600 - 400 * way}, {0, 800 * way});
        Shot("upgrades");
    }
    RecordAnalytics();
    Tap("Viewport/Content/1/LvUpButton");
    EXPECT_EQ(TextOf("Viewport/Content/1/IconBG/Lv"), "1");
    const auto report = std::ranges::find_if(analytics, [](const Json& call) {
        return call.ToString().find("event_DiamondMarket") != std::string::npos;
    });
    ASSERT_NE(report, analytics.end());
    // The report counts upgrades from 1, so the card with index 1 is number 2.
    EXPECT_EQ(report->At("properties").At("property_id").AsInteger(), 2);
    EXPECT_EQ(report->At("properties").At("property_level").AsInteger(), 1657);

    for (int level = 2; level <= 5; ++level) Tap("Viewport/Content/1/LvUpButton");
    EXPECT_EQ(Data().Diamond(), 0);
    Shot("upgrades-top");
    EXPECT_TRUE(IsShown("Viewport/Content/1/Max"));
    EXPECT_EQ(Find("Viewport/Content/1/Progress/ProgressBar").Get<Image>()->fillAmount, 1);
    // With plenty of diamonds, only the top level can be what keeps the button away.
    Data().SetDiamond(5000);
    EXPECT_FALSE(RunUntilShown("Viewport/Content/1/LvUpButton", 1));
    EXPECT_EQ(DiamondUpgrade(1).Buy(), Refusal::AtTop);
}

TEST_F(UpgradeMarketTest, TooFewDiamondsLeadToTheShopAndItsDiamondsLightThePrice) {
    // One diamond short of the first level's price of 20.
    OpenMarket(19);
    const Text& price = *Find("Viewport/Content/0/LvUpButton/NeedText").Get<Text>();
    EXPECT_EQ(price.color, GameDataMgr::redColor);
    Tap("Viewport/Content/0/LvUpButton");
    EXPECT_EQ(DiamondUpgrade(0).Level(), 0);
    Run(1);
    Tap("Diam/Content/Pack[2]/Buy1");
    Step();
    // The reference was taken before the shop opened, so the same card must have recoloured its
    // price without being built anew.
    EXPECT_EQ(price.color, Color());
}

TEST_F(UpgradeMarketTest, RowsCanBeMadeInTurnInsteadOfRecycled) {
    DiamondShop_UICtrl& market = OpenMarket(0);
    const auto rows = [&market] { return market.GetNode().GetAllInChildren<DiamondShopItem>().size(); };
    market.CreateItems();
    // Six rows stand directly after the call and the others follow while the game runs.
    EXPECT_EQ(rows(), 6u);
    Run(2);
    EXPECT_EQ(rows(), 23u);
}

}  // namespace
}  // namespace game
