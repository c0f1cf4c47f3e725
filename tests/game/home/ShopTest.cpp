/*
 * Launches the game with a chosen pack table, opens the main shop and measures each purchase as
 * the change in cash and diamonds since the shop was opened. OpenShop takes the starting balances
 * and Gains subtracts them, so ReturnAfter, which opens the shop again, also starts the count from
 * zero. The tests cover the newcomer gift, packs, videos, membership cards and the jumps to a
 * section.
 */
#include "engine/ui/ScrollView.h"
#include "game/data/save/SavePath.h"
#include "game/data/tables/CarTables.h"
#include "game/data/tables/ShopTables.h"
#include "game/home/shop/MembershipCard.h"
#include "game/home/shop/Shop_UICtrl.h"
#include "game/support/GameTest.h"
#include "game/usedcar/story/TaskData.h"
#include "game/workshop/places/CarStopCtrl.h"
#include "game/workshop/places/WorkSpaceMgr.h"
#include "game/workshop/records/WorkshopData.h"

namespace game {
namespace {

constexpr double kDay = 86400;
// Rows given to OpenShop follow this order. In them GetType 3 is paid by a video, with
// FreeGetCount as the daily limit, and FirstPurchase 1 doubles the first purchase. Type 1 pays
// diamonds, 2 a sum of money and 3 minutes of income.
constexpr std::string_view kPackColumns =
    "id,GetType,FreeGetCount,DiamondQuantity,Type,Currency,PackagePrice,CoolingTime,FirstPurchase\n";

class ShopTest : public GameTest {
protected:
    void OpenShop(std::string_view packs = {}) {
        // With no rows given, the table in use stays, so the packs of a test are still there after
        // ReturnAfter.
        if (!packs.empty()) UseTable("DiamondShopBuyConfig", std::string(kPackColumns).append(packs));
        LaunchToHomeScreen();
        Shop_UICtrl::Open();
        Run(1);
        cashBefore = Cash();
        diamondsBefore = Data().Diamond();
    }

    /// Leaves the game for so long, and comes back to the shop after a restart.
    void ReturnAfter(double seconds) {
        Step();
        machine.application->now = machine.application->now.AddSeconds(seconds);
        OpenShop();
    }

    // A failed ASSERT in here ends only this helper; the test that called it goes on.
    void WatchVideo() {
        ASSERT_TRUE(RunUntilShown("AdCard", 2));
        ASSERT_TRUE(RunUntilGone("AdCard"));
        Step(2);
    }

    /// The money and the diamonds gained since the shop opened.
    std::pair<std::int64_t, std::int64_t> Gains() const {
        return {Cash() - cashBefore, Data().Diamond() - diamondsBefore};
    }
    static std::pair<std::int64_t, std::int64_t> Goods(std::int64_t money, std::int64_t diamonds) {
        return {money, diamonds};
    }
    // Reads the average income at the moment of the check, so a step that changes the average
    // between payout and check would shift the expected sum.
    static std::int64_t Income(int minutes) { return Data().workshopData->GetOnlineAverage() * minutes; }

    std::int64_t cashBefore = 0;
    std::int64_t diamondsBefore = 0;
};

TEST_F(ShopTest, TheGiftPaysOnceAndBringsTheSecondTester) {
    OpenShop();
    // The point is looked up once, so the second and third taps land on the same spot even when
    // the button no longer reacts.
    const Vec2 button = hand.Reach("Gift/BtnClick");
    for (int i = 0; i < 3; ++i) hand.TapAt(button);
    // Half an hour of income, but at least 5000: an average of 100 a minute would give 3000, and
    // 5000 is paid.
    EXPECT_EQ(Gains(), Goods(std::max<std::int64_t>(Income(30), 5000), 100));
    EXPECT_TRUE(WorkSpaceMgr::Instance().carStopCtrl->HasTwoWorker());

    ReturnAfter(0);
    EXPECT_EQ(Data().workshopData->unlockCarStopCount, 2);
    EXPECT_FALSE(Find("Gift/BtnClick").Get<Button>()->interactable);
}

TEST_F(ShopTest, TheGiftIsNotForOldHands) {
    Store(SavePath::POPULARITY, "100000");
    OpenShop();
    Button& button = *Find("Gift/BtnClick").Get<Button>();
    EXPECT_FALSE(button.interactable);
    // Pressed from code, the greyed button still gives nothing.
    button.OnClick();
    EXPECT_EQ(Gains(), Goods(0, 0));
    EXPECT_FALSE(Data().shopData->isGetGift_Newcomerpackage);
}

TEST_F(ShopTest, ADiamondPackIsDoubledOnlyTheFirstTime) {
    OpenShop("4,1,0,80,1,0,0,0,1\n");
    Tap("Diam/Content/Pack/Buy1");
    EXPECT_EQ(Gains(), Goods(0, 160));
    EXPECT_FALSE(IsShown("Diam/Content/Pack/multipleIcon"));

    // The mark of the first purchase has to survive the restart, or the pack would pay 160 again.
    ReturnAfter(0);
    Tap("Diam/Content/Pack/Buy1");
    EXPECT_EQ(Gains(), Goods(0, 80));
}

TEST_F(ShopTest, AMoneyPackCostsDiamondsAndPaysMinutesOfIncome) {
    Store(SavePath::DIAMOND, "59");
    OpenShop("7,2,0,10,3,3,20,0,1\n");
    EXPECT_EQ(TextOf("Money/Content/Pack/Pic/Text"), "10 min");
    EXPECT_EQ(TextOf("Money/Content/Pack/Buy1"), "20");
    for (int i = 0; i < 3; ++i) Tap("Money/Content/Pack/Buy1");
    // 59 diamonds cover two purchases at 20 and leave 19, one too few for the third. The first
    // purchase is doubled to 20 minutes and the second pays the plain 10.
    EXPECT_EQ(Gains(), Goods(Income(20) + Income(10), -40));
}

TEST_F(ShopTest, AdPacksShareADailyCountAndDoNothingBeyondIt) {
    OpenShop("3,3,1,15,1,0,0,0,0\n4,3,1,25,1,0,0,0,0\n7,3,1,500,2,0,0,0,0\n8,3,1,900,2,0,0,0,0\n");
    for (const std::string section : {"Diam", "Money"}) {
        Tap(section + "/Content/Pack[1]/Buy");
        WatchVideo();
        EXPECT_EQ(TextOf(section + "/Content/Pack[1]/Buy"), "1/1");
        Tap(section + "/Content/Pack[2]/Buy");
        // The first pack has used up the section's one video, so the second pack must not start
        // another. The money section still has its own count.
        EXPECT_FALSE(RunUntilShown("AdCard", 1));
    }
    EXPECT_EQ(Gains(), Goods(500, 15));

    // A restart alone keeps the count; a day later it is back at zero.
    ReturnAfter(60);
    EXPECT_EQ(TextOf("Diam/Content/Pack/Buy"), "1/1");
    ReturnAfter(kDay);
    EXPECT_EQ(TextOf("Diam/Content/Pack/Buy"), "0/1");
}

TEST_F(ShopTest, AVideoPaysEvenWhenTheShopHasGone) {
    OpenShop("1,3,5,15,1,0,0,0,0\n");
    Tap("Diam/Content/Pack/Buy");
    // The window goes before the video ends, so neither the reward nor the stored count may depend
    // on the shop being alive.
    Windows().CloseAllUI();
    WatchVideo();
    EXPECT_EQ(Gains(), Goods(0, 15));
    EXPECT_EQ(Stored(SavePath::SHOP_DATA).At("diamAdCount").AsInteger(), 1);
}

TEST_F(ShopTest, AMonthCardBringsItsCarThenPaysDailyAndSkipsVideos) {
    OpenShop();
    Shop_UICtrl::Open().ClickVip(false);
    // Looked up before the first tap, for the window of the new car then covers the card. The
    // second tap on this point comes on the same day and must pay nothing.
    const Vec2 join = hand.Reach("VIP/Content/Card[2]/buyBtn");
    hand.TapAt(join);
    EXPECT_EQ(Gains(), Goods(std::max<std::int64_t>(Income(60), 50'000), 300));
    Tap("HandbookUnLookInfoUI/Content/OkButton");
    ASSERT_TRUE(RunUntilGone("HandbookUnLookInfoUI"));
    hand.TapAt(join);
    EXPECT_EQ(Gains().second, 300);
    EXPECT_EQ(TextOf("Card[2]/buyBtn/CutNum"), "Days left: 29");
    EXPECT_FALSE(Find("Card[1]/buyBtn").Get<Button>()->interactable);

    ReturnAfter(2 * kDay);
    Shop_UICtrl::Open().ClickVip(false);
    Tap("Card[2]/buyBtn");
    // Two dates have passed, but one tap brings one daily payout: 30 minutes of income, at least
    // 10'000, and 50 diamonds. The larger first payment does not return.
    EXPECT_EQ(Gains(), Goods(std::max<std::int64_t>(Income(30), 10'000), 50));
    EXPECT_EQ(TextOf("Card[2]/buyBtn/CutNum"), "Days left: 29");
    ASSERT_EQ(Data().taskData->tasks.size(), 1u);
    EXPECT_EQ(Data().taskData->tasks[0]->TaskId, "999");

    // No WatchVideo here: with the month card running, the pack pays its 15 at once, on top of the
    // 50 of the card.
    Shop_UICtrl::Open().ClickDiam(false);
    Tap("Diam/Content/Pack/Buy");
    EXPECT_EQ(Gains().second, 65);
}

TEST_F(ShopTest, EachCardsCarHasTheGradeThatItsCaptionNames) {
    Load();
    for (const auto& [id, grade] : {std::pair("vip-7", "A"), std::pair("vip-30", "S")}) {
        const int car = VipReward::Parse(GameConfigDataBase::Require<VipShopBuyConfig>(id).FirstBuy).carId;
        EXPECT_EQ(GameConfigDataBase::Require<CarHandbookConfig>(car).Grade, grade);
    }
}

TEST_F(ShopTest, AnEndedCardWaitsUntilItIsPaidOutAndTheRecordStartsOver) {
    Store(SavePath::SHOP_DATA, R"({"isVipState": true, "vipType": 1, "getRewordTimeCount": 1,
        "buyVipTime": "2026-03-01T10:00:00", "isGetGift_Newcomerpackage": true})");
    LaunchStartedGame();
    ASSERT_TRUE(RunUntilShown("VipRewordUI"));
    // The window was shown but not claimed, so a restart has to bring it back with the payout
    // still due.
    Launch();
    Shot("shop-payout");
    cashBefore = Cash();
    diamondsBefore = Data().Diamond();
    const Vec2 claim = hand.Reach("VipRewordUI/Content/CloseButton");
    hand.TapAt(claim);
    // The second tap hits the same point and must not pay again.
    hand.TapAt(claim);
    EXPECT_EQ(Gains(), Goods(870, 1450));

    Launch();
    EXPECT_FALSE(RunUntilShown("VipRewordUI", 1));
    // Claiming starts the whole record over, so even the mark of the newcomer gift is cleared.
    EXPECT_FALSE(Data().shopData->isGetGift_Newcomerpackage);
}

TEST_F(ShopTest, AJumpScrollsTheOneShopAndDiesWithIt) {
    OpenShop("3,1,0,1,1,0,0,0,0\n4,1,0,1,1,0,0,0,0\n5,1,0,1,1,0,0,0,0\n6,1,0,1,1,0,0,0,0\n");
    Windows().JumpShopMoneyNotEnough();
    Run(1);
    // The jump comes while the shop is open and has to reuse that window instead of putting a
    // second one on top.
    EXPECT_EQ(Windows().UIContent->GetAllInChildren<Shop_UICtrl>().size(), 1u);
    EXPECT_FLOAT_EQ(Find("Shop/Content/BG_Frame/Scroll View").Get<ScrollView>()->Offset(),
                    -Find("Viewport/Content/Money").AnchoredPosition().y);

    // Closed before the delayed jump has run. Two seconds outlast the delay of 0.6, and the late
    // jump must neither fail on the closed shop nor bring it back.
    Shop_UICtrl::OpenAt(Shop_UICtrl::Section::Diamonds, 0.6f).Close();
    Run(2);
    EXPECT_FALSE(IsShown("Shop/Content"));
}

TEST_F(ShopTest, EachCountersPlusOpensTheShopAtItsOwnPacks) {
    LaunchToHomeScreen();
    for (const auto& [plus, section] :
         {std::pair{"TopFrame02/AddMoneyBtn", "Money"}, std::pair{"TopFrame03/AddDiamondBtn", "Diam"}}) {
        Tap(plus);
        Run(1);
        EXPECT_FLOAT_EQ(Find("Shop/Content/BG_Frame/Scroll View").Get<ScrollView>()->Offset(),
                        -Find(std::string("Viewport/Content/") + section).AnchoredPosition().y)
            << plus;
        // The shop has to be gone before the next round can tap a counter on the home screen.
        Tap("Shop/Content/BG_Frame/CloseButton");
        ASSERT_TRUE(RunUntilGone("Shop/Content"));
    }
}

}  // namespace
}  // namespace game
