/*
 * Sets the clock, launches the game, opens one tab of the second shop and compares what the taps
 * pay with the stored balance and card days. OpenAt launches anew on each call, so a test moves
 * between days by calling it again, and what must last between days has to come through the save.
 * Shorter waits run inside one launch with Away, Run or RunUntilGone.
 */
#include "game/data/save/SavePath.h"
#include "game/home/secondshop/Shop_UICtrl_.h"
#include "game/support/GameTest.h"

namespace game {
namespace {

class SecondShopTest : public GameTest {
protected:
    /// Starts the game anew at that time.
    void OpenAt(DateTime now, int tab) {
        machine.application->now = now;
        LaunchToHomeScreen();
        Shop_UICtrl_::Open();
        Tap("Content/BG/TabBtn" + std::to_string(tab + 1));
        Shot("second-shop-" + std::to_string(tab));
    }
};

TEST_F(SecondShopTest, ACardRunsThirtyDaysFromMidnightAndPaysOnceOnEach) {
    Store(SavePath::DIAMOND, "0");
    OpenAt({2026, 5, 1, 23}, Shop_UICtrl_::kMemberships);
    Tap("DiamondShopItem1/LvUpButton2");
    Tap("DiamondShopItem1/LvUpButton1");
    EXPECT_EQ(Data().Diamond(), 110);
    // Days left are 29 less the dates passed: 28 on 2 May, 0 on 30 May, and the card has ended on
    // 31 May.
    EXPECT_EQ(Data().playerData->vipGoldData.isGetList, std::vector{29});
    EXPECT_FALSE(IsShown("DiamondShopItem1/LvUpButton1"));
    EXPECT_EQ(Data().playerData->IsVipGold(1000), 1100);
    // Its hidden buy button, pressed from code, neither pays again nor starts the days anew.
    Find("DiamondShopItem1").At("LvUpButton2").Get<Button>()->OnClick();
    EXPECT_EQ(Data().Diamond(), 110);
    EXPECT_EQ(Data().playerData->vipGoldData.isGetList, std::vector{29});

    OpenAt({2026, 5, 31}, Shop_UICtrl_::kMemberships);
    EXPECT_EQ(TextOf("DiamondShopItem1/DesText"), "Not active");
    EXPECT_TRUE(IsShown("DiamondShopItem1/LvUpButton2"));

    // The clock goes back here, so looking at the ended card above must not have wiped its record.
    // Only an hour and a half has passed since the purchase, but the date is new and the card can
    // pay again.
    OpenAt({2026, 5, 2, 0, 30}, Shop_UICtrl_::kMemberships);
    EXPECT_EQ(TextOf("DiamondShopItem1/Text/txtDay"), "28");
    EXPECT_TRUE(IsShown("DiamondShopItem1/LvUpButton1"));
}

TEST_F(SecondShopTest, OnlyDiamondPacksCoolDown) {
    UseTable("DiamondShopBuyConfig",
             "id,GetType,FreeGetCount,DiamondQuantity,Type,Currency,PackagePrice,CoolingTime,FirstPurchase\n"
             "3,1,0,50,1,0,0,1,0\n7,1,0,700,2,3,20,10,0\n");
    Store(SavePath::DIAMOND, "0");
    OpenAt({2026, 5, 1, 10}, Shop_UICtrl_::kPacks);
    const std::int64_t cash = Cash();
    for (int i = 0; i < 2; ++i) Tap("Content/DiamondShopItem[1]/buyBtn");
    for (int i = 0; i < 3; ++i) Tap("Content/DiamondShopItem[2]/buyBtn");
    // 50 from the first pack, whose second tap falls in the cooldown, less 2 * 20 for the second
    // pack. The third tap finds 10 diamonds against a price of 20 and is refused, so cash grows by
    // 2 * 700.
    EXPECT_EQ(Data().Diamond(), 10);
    EXPECT_EQ(Cash() - cash, 1400);
    EXPECT_TRUE(TextOf("Content/DiamondShopItem[1]/txtTime").starts_with("00:00:5"));

    // 58 seconds away and 3 in play outlast the one-minute cooldown.
    Away(58);
    Run(3);
    EXPECT_EQ(TextOf("Content/DiamondShopItem[1]/txtTime"), "Available");
    EXPECT_TRUE(Data().playerData->dicDiamondShopTimes.empty());
}

TEST_F(SecondShopTest, TheFreeGiftReturnsAtMidnight) {
    OpenAt({2026, 5, 1, 23, 59, 45}, Shop_UICtrl_::kGifts);
    const std::int64_t cash = Cash();
    for (int i = 0; i < 2; ++i) Tap("Content/DiamondShopItem[1]/buyBtn");
    EXPECT_EQ(Cash() - cash, 5000);
    EXPECT_TRUE(IsShown("Content/DiamondShopItem[1]/objMask"));
    // The game opened 15 seconds before midnight, so 16 more seconds cross it.
    EXPECT_TRUE(RunUntilGone("Content/DiamondShopItem[1]/objMask", 16));

    Shop_UICtrl_::Open().OnSelectTab(Shop_UICtrl_::kTabs);
    Shot("second-shop-upgrades");
    EXPECT_TRUE(IsShown("diamondShopVIew/Scroll View/Viewport/Content/0/LvUpButton"));
}

}  // namespace
}  // namespace game
