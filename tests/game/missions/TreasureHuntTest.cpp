/*
 * Plays the treasure hunt through taps in a launched game and checks its cooldown, its payout, its
 * revives and the price of the triple. SetUp brings the game to the home screen; a test then opens
 * the hunt, turns cards with Pick, and compares Wallet before and after collecting or giving up.
 * Wallet and CooldownEnd read the game's data and work at any time after the launch, while Hunt
 * reads the window's controller and needs that window to be open.
 */
#include "engine/ui/Button.h"
#include "game/data/save/AllRecords.h"
#include "game/data/save/SavePath.h"
#include "game/framework/windows/Window.h"
#include "game/missions/hunt/TreasureHunt_UICtrl.h"
#include "game/support/GameTest.h"

namespace game {
namespace {

constexpr std::string_view kWindow = "TreasureHuntUI";
constexpr std::string_view kFailPanel = "TreasureHuntUI/Content/Tips_Fail";
constexpr std::string_view kCollect = "TreasureHuntUI/Content/Bottom/GetRewardButton";

class TreasureHuntTest : public GameTest {
protected:
    void SetUp() override {
        // Both sections must be in the committed save before the launch, which restarts the game
        // and loads from there.
        Store(SavePath::POPULARITY, "120");
        Store(SavePath::DIAMOND, "150");
        LaunchToHomeScreen();
    }

    // Find throws when the window is not active, so call this between opening and closing.
    static TreasureHunt_UICtrl& Hunt() { return Find(kWindow).At<TreasureHunt_UICtrl>("."); }
    static DateTime CooldownEnd() { return Data().playerData->huntTime; }
    DateTime Now() const { return machine.application->now; }

    /// Turns the first card and plays until the step has ended one way or the other.
    void Pick() {
        Tap("TreasureHuntUI/Content/Cards/Card1/Card/Card_Back");
        // Gives the step at most 16 rounds of half a second. Running out of them raises no failure
        // here, so the outcome has to show in the caller's own checks.
        for (Seconds played = 0; played < 8; played += 0.5f) {
            Run(0.5f);
            if (IsShown(kFailPanel) || Find(kCollect).At<Button>(".").interactable) break;
        }
        Run(0.5f);
    }
    void Revive() {
        Tap("TreasureHuntUI/Content/Tips_Fail/Content/Choose/ADButton");
        // The card has to be seen first: waiting for it to go would succeed at once if it had not
        // come yet. A failed ASSERT leaves only this helper, and the test runs on with the failure
        // recorded.
        ASSERT_TRUE(RunUntilShown("AdCard", 2));
        ASSERT_TRUE(RunUntilGone("AdCard"));
        ASSERT_TRUE(RunUntilGone(kFailPanel, 2));
    }
    // The order matches the indices of rewardsNum, so that the payout can be checked by adding the
    // two entry by entry.
    static std::vector<std::int64_t> Wallet() { return {Data().Diamond(), Cash(), Data().CarPart3()}; }
};

TEST_F(TreasureHuntTest, OpeningAndClosingStartTheFiveMinuteCooldownThatTheHomeScreenHolds) {
    Tap("HomeUI/Down/Store_Flop");
    ASSERT_TRUE(RunUntilShown(kWindow, 2));
    // Together the two bounds allow less than a second between the start of the cooldown and this
    // check.
    EXPECT_LE(CooldownEnd(), Now().AddSeconds(300));
    EXPECT_GT(CooldownEnd(), Now().AddSeconds(299));
    EXPECT_FALSE(Find(kCollect).At<Button>(".").interactable) << "no way out before the first pick";

    Pick();
    ASSERT_FALSE(IsShown(kFailPanel)) << "the first pick is never the obstacle";
    const std::array<std::int64_t, 3> totals = Hunt().Hunt().rewardsNum;
    const std::vector<std::int64_t> before = Wallet();
    Tap(kCollect);
    Tap("TreasureHuntUI/Content/Tips_Success/Content/GetButton");
    EXPECT_EQ(Wallet(), (std::vector<std::int64_t>{before[0] + totals[0], before[1] + totals[1],
                                                   before[2] + totals[2]}))
        << "paid in the frame of the tap";
    ASSERT_TRUE(RunUntilGone(kWindow));
    const DateTime closed = CooldownEnd();
    EXPECT_GT(closed, Now().AddSeconds(290));
    EXPECT_TRUE(IsShown("HomeUI/Down/Store_Flop/Text"));

    // Leaves two seconds of the cooldown. With 298 s to go the clock jumps by 296; the search for
    // the offline window and the Run below take up to half a second each, so the tap still falls
    // inside. Away(3) then passes the end in any case.
    Away((closed - Now()).TotalSeconds() - 2);
    // Coming back may open the offline window, which would lie over the button and make Tap throw.
    CollectOfflineIncome();
    Tap("HomeUI/Down/Store_Flop");
    Run(0.5f);
    EXPECT_FALSE(IsShown(kWindow));
    Away(3);
    CollectOfflineIncome();
    Tap("HomeUI/Down/Store_Flop");
    EXPECT_TRUE(RunUntilShown(kWindow, 2));
}

TEST_F(TreasureHuntTest, TheThirdObstacleLeavesNoReviveAndGivingUpLosesEveryTotal) {
    Tap("HomeUI/Down/Store_Flop");
    ASSERT_TRUE(RunUntilShown(kWindow, 2));
    const std::vector<std::int64_t> before = Wallet();
    int obstacles = 0;
    // The late steps' odds make the obstacle certain within a few picks of each revive.
    for (int pick = 0; pick < 40 && obstacles < 3; ++pick) {
        Pick();
        if (!IsShown(kFailPanel)) continue;
        ++obstacles;
        // Counts the revives left: 2 after the first obstacle, 1 after the second, 0 after the
        // third. The button's text shows the same number out of 2.
        EXPECT_EQ(Hunt().Hunt().adNum, 3 - obstacles);
        if (obstacles < 3) {
            EXPECT_EQ(TextOf("Tips_Fail/Content/Choose/ADButton/Text"),
                      fmt::format("{}({} / 2)", LanMgr::GetStr("复活"), 3 - obstacles));
            // Read before the revive, because the revive itself moves the step on.
            const int step = Hunt().StepNum();
            Revive();
            Run(2);
            EXPECT_EQ(Hunt().StepNum(), step + 1) << "a revive finishes the step";
            EXPECT_TRUE(Find(kCollect).At<Button>(".").interactable);
        }
    }
    // The loop also ends after 40 picks, so this tells a finished run from one that met too few
    // obstacles.
    ASSERT_EQ(obstacles, 3);
    EXPECT_FALSE(IsShown("Tips_Fail/Content/Choose"));
    EXPECT_TRUE(IsShown("Tips_Fail/Content/Over"));
    EXPECT_EQ(TextOf("Tips_Fail/Content/Over/UnusedButton/Text"), LanMgr::GetStr("复活") + "(0 / 2)");
    Shot("hunt-over");

    Tap("TreasureHuntUI/Content/Tips_Fail/Content/GiveupButton");
    ASSERT_TRUE(RunUntilGone(kWindow));
    EXPECT_EQ(Wallet(), before);
    EXPECT_GT(CooldownEnd(), Now().AddSeconds(290));
}

TEST_F(TreasureHuntTest, TooFewDiamondsForTheTripleLeadToTheShopAndLeaveTheTotalsAndThePanel) {
    // Replaces the 150 diamonds of SetUp in the running data, since the launch is already over.
    Data().SetDiamond(99);
    Tap("HomeUI/Down/Store_Flop");
    ASSERT_TRUE(RunUntilShown(kWindow, 2));
    Pick();
    ASSERT_FALSE(IsShown(kFailPanel));
    const std::array<std::int64_t, 3> totals = Hunt().Hunt().rewardsNum;
    const std::vector<std::int64_t> before = Wallet();
    Tap(kCollect);
    Tap("TreasureHuntUI/Content/Tips_Success/Content/DiamondButton");
    ASSERT_TRUE(RunUntilShown("Shop", 2));
    // The refused purchase may change nothing: no diamonds are taken, the totals are not
    // multiplied, and the panel they can be collected from stays open under the shop.
    EXPECT_EQ(Wallet(), before);
    EXPECT_EQ(Hunt().Hunt().rewardsNum, totals);
    EXPECT_TRUE(IsShown(kWindow));
    EXPECT_TRUE(IsShown("TreasureHuntUI/Content/Tips_Success"));
}

}  // namespace
}  // namespace game
