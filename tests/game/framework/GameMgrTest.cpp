/*
 * Tests what happens around the start of a game and the change of scenes: income for an absence,
 * bonuses that resume from the save, and the curtain between scenes. The offline tests write a
 * leaving time into the save, launch, and compare the cash with the amount right after that
 * launch. While the offer is open, saving is held back, which is what lets an uncollected income
 * survive a crash.
 */
#include "game/framework/scene/GameMgr.h"

#include "drive/Sight.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "game/Game.h"
#include "game/data/save/SavePath.h"
#include "game/framework/dialogs/Offline_UICtrl.h"
#include "game/framework/dialogs/Tips_UICtrl.h"
#include "game/framework/scene/SceneMgr.h"
#include "game/support/GameTest.h"

namespace game {
namespace {

class OfflineTest : public GameTest {
protected:
    /// Launches a game that was left so many minutes ago and earns 10 a minute.
    void Return(double minutes) {
        const DateTime left = machine.application->now.AddMinutes(-minutes);
        Store(SavePath::PLAYER_DATA, fmt::format(R"({{"lastOffTime": "{}"}})", left.ToString()));
        LaunchStartedGame();
        // Taken after the launch and before any answer, so that Gain counts what the window pays.
        // A plain Launch later in a test leaves it alone, and Gain then still compares with this
        // amount.
        before = Cash();
        // An absence too short for a window has nothing to refresh. Otherwise the rate is fixed at
        // 10 a minute, independent of the game's own earnings.
        if (Window()) Window()->RefreshUI(static_cast<float>(minutes), 10);
    }
    static Ref<Offline_UICtrl> Window() { return GameMgr::Instance().offLineUI; }
    std::int64_t Gain() const { return Cash() - before; }

    std::int64_t before = 0;
};

TEST_F(OfflineTest, AShortAbsenceOpensNothingAndHoldsNoSaveBack) {
    Return(1.5);
    EXPECT_FALSE(Window());
    EXPECT_FALSE(GameMgr::Instance().DoEvent());
    EXPECT_FALSE(machine.saves->held);
}

TEST_F(OfflineTest, TheIncomeStopsAtTwoHoursAndIsPaidOnce) {
    // The 125.9 minutes are cut to 120, and 120 times 10 is 1200.
    Return(125.9);
    EXPECT_EQ(TextOf("OnlineTimeText"), "2h");
    EXPECT_EQ(TextOf("OfflineUI/Content/Reward/Text"), "1200");
    EXPECT_FALSE(Windows().CanDoGuide());

    Tap("GetButton");
    // Both further answers come after the tap has already collected, and neither may pay again.
    Window()->OnGet();
    Window()->ADGet();
    Run(1);
    EXPECT_EQ(Gain(), 1200);
    EXPECT_FALSE(GameMgr::Instance().DoEvent()) << "its closing moves the start events on";

    Launch();
    EXPECT_FALSE(Window());
    EXPECT_EQ(Gain(), 1200);
}

TEST_F(OfflineTest, AWindowClosedWithoutAnAnswerPaysAndLetsSavingGoOn) {
    Return(10);
    Window()->Close();
    EXPECT_TRUE(RunUntilGone("OfflineUI"));
    EXPECT_EQ(Gain(), 100);
    EXPECT_FALSE(machine.saves->held);
}

TEST_F(OfflineTest, AVideoDoublesIt) {
    Return(10);
    Tap("AdButton");
    // Nothing is paid when the button is tapped. The 10 times 10 is doubled once the window has
    // gone.
    EXPECT_EQ(Gain(), 0);
    EXPECT_TRUE(RunUntilGone("OfflineUI"));
    EXPECT_EQ(Gain(), 200);
}

TEST_F(OfflineTest, UncollectedIncomeSurvivesACrashAQuitAndASecondAbsence) {
    Return(10);
    // Launching without quitting stands in for a crash. The absence must be offered again, since
    // nothing was saved meanwhile.
    Launch();
    ASSERT_TRUE(Window()) << "a crash returns to before the absence";

    Return(10);
    // A proper quit pays the open offer, so the next launch shows no window and the cash is 100
    // higher.
    world->Quit();
    Launch();
    EXPECT_FALSE(Window());
    EXPECT_EQ(Gain(), 100);

    Return(10);
    const Ref<Offline_UICtrl> first = Window();
    world->SetFocus(true);
    // Too short to count as a new absence, so the window stays and nothing is paid. The 300 below
    // do count: the old window closes and pays its 100, and a new one offers 5 minutes.
    Away(30);
    EXPECT_TRUE(first) << "the same absence is not offered twice";
    EXPECT_EQ(Gain(), 0);
    Away(300);
    EXPECT_FALSE(first);
    EXPECT_EQ(Gain(), 100);
    EXPECT_EQ(TextOf("OnlineTimeText"), "5 min");
}

TEST_F(OfflineTest, TwoWindowsThatFinishTogetherMoveTheStartEventsOn) {
    Return(10);
    Tips_UICtrl::Open().Close();
    Window()->OnGet();
    Run(1);
    EXPECT_FALSE(GameMgr::Instance().DoEvent());
}

using GameMgrTest = GameTest;

TEST_F(GameMgrTest, AdBonusesResumeWithTheTimeThatIsLeft) {
    const DateTime now = machine.application->now;
    Store(SavePath::PLAYER_DATA, fmt::format(R"({{"adTeamTime": "{}", "adDoubleTime": "{}"}})",
                                             now.AddSeconds(90).ToString(), now.AddSeconds(-1).ToString()));
    BeginLaunch();
    double left = 0;
    // Must be added after the launch begins and before loading ends, because the event with the
    // remaining time is sent in between.
    EventMgr::Instance().AddListener(EventName::AD_TEAM, &Data(),
                                     [&](std::optional<double> seconds) { left = seconds.value_or(0); });
    ASSERT_TRUE(RunUntil(&HasLoaded));
    Step();

    GameMgr& game = GameMgr::Instance();
    EXPECT_TRUE(game.IsAdTeam());
    EXPECT_FALSE(game.IsAdDoubleCheckout());
    // Accepts 86 to 90 seconds, since loading itself uses up a little of the 90.
    EXPECT_NEAR(left, 88, 2);

    const auto emits = [&](int place) {
        return game.sceneMgr->GetScene(fmt::format("Scenes/Effect/{}/ADSpeedUp/Spot", place))
            ->Get<ParticleSystem>()
            ->emitting;
    };
    game.SetAdDoubleCheckout(true);
    game.SetAdTeam(false);
    EXPECT_TRUE(emits(2));
    EXPECT_FALSE(emits(4)) << "no paint bay is open";
    game.SetAdDoubleCheckout(false);
    EXPECT_FALSE(emits(2));
}

TEST_F(GameMgrTest, AnotherSceneIsEnteredOnceAndLeftBehindTheCurtain) {
    LaunchStartedGame();
    GameMgr& game = GameMgr::Instance();
    // Kept from before the change, because this node is switched off in the other scene and is
    // checked again after the return.
    const Ref<Node> camera = Camera::Main()->GetNode();
    int calls = 0;
    const Action count(kNoOwner, [&] { ++calls; });
    Tips_UICtrl::Open();

    game.EnterCheckUsedCar({.carIndex = 2}, count);
    // Comes while the first change is under way and must be ignored, like the race after it. Car
    // index 2 and a single call prove it.
    game.EnterCheckUsedCar({.carIndex = 5}, count);
    game.EnterRacing();
    EXPECT_EQ(Data().gameState, GameState::CHECKUSEDCAR);
    EXPECT_EQ(drive::WhatIsAt(kScreenSize / 2.0f), "Canvas/GameTransation");
    ASSERT_TRUE(RunUntilGone("GameTransation"));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Data().usedCarBuyData.carIndex, 2);
    EXPECT_FALSE(camera->IsActive() || Windows().HasUI("TipsUI"));

    game.EnterRepair(count);
    // On the way back the state does not change at once. It becomes MAIN behind the curtain.
    EXPECT_EQ(Data().gameState, GameState::CHECKUSEDCAR);
    ASSERT_TRUE(RunUntilGone("GameTransation"));
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(Data().gameState, GameState::MAIN);
    EXPECT_TRUE(camera->IsActive());
}

}  // namespace
}  // namespace game
