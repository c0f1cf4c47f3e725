/*
 * Launches the game with a small table of assistant steps, reports progress through MissionMgr and
 * follows the strip on the home screen and its window. AssistantData keeps a counter for each
 * reported step and currIndex for the one on show; a claim pays the current step and moves the
 * index on. The strip looks at this again when UPDATE_ASSISTANT is dispatched, so tests that write
 * the data directly dispatch the event themselves. Other tests follow the go-to button to windows
 * and camera positions.
 */
#include "engine/ui/Image.h"
#include "game/data/GameConfig.h"
#include "game/data/save/SavePath.h"
#include "game/data/tables/MissionTables.h"
#include "game/framework/camera/CameraCtrl.h"
#include "game/framework/events/EventMgr.h"
#include "game/framework/pool/GamePool.h"
#include "game/framework/scene/GameMgr.h"
#include "game/framework/text/LanMgr.h"
#include "game/framework/text/LangugeCHNConfig.h"
#include "game/home/screen/HomeUI_UICtrl.h"
#include "game/missions/MissionMgr.h"
#include "game/missions/assistant/HomeTopAssistant.h"
#include "game/missions/records/AssistantData.h"
#include "game/support/GameTest.h"
#include "game/workshop/places/WorkSpaceBase.h"
#include "game/workshop/places/WorkSpaceMgr.h"
#include "game/workshop/records/WorkshopData.h"
#include "game/workshop/upgrades/UpgradeReports.h"

namespace game {
namespace {

class AssistantTest : public GameTest {
protected:
    /// Steps in their order: id, target, money, diamonds, go-to kind, map stages.
    void LaunchWithSteps(const std::string& rows, bool isAssistant = true) {
        // The table and the saved records must be in place before the launch. The money and
        // diamonds are set to zero after it, so that Wallet shows just what the steps have paid.
        UseTable("TaskAssistantConfig",
                 "id,Name,Des,Target,GetMoeny,GetDiamoend,JumpType,WorkerNum,Map\n" + rows);
        Store(SavePath::PLAYER_DATA, isAssistant ? R"({"guideData": {"isAssistant": true}})"
                                                 : R"({"guideData": {"isAssistant": false}})");
        Store(SavePath::ASSISTANT_DATA, R"({"currIndex": 0, "missionCurrent": null})");
        LaunchToHomeScreen();
        Data().SetMoney({});
        Data().SetDiamond(0);
    }
    static AssistantData& Steps() { return *Data().assistantData; }
    static MissionMgr& Hub() { return MissionMgr::Instance(); }
    static bool StripShown() { return IsShown("AssistantContent/Bg"); }
    static std::string StripText() { return TextOf("AssistantContent/Bg/Text"); }
    static bool DoneIconIs(std::string_view sprite) {
        // Compares with the sprite that the pool hands out for this path, so it relies on the pool
        // giving the same sprite for the same path.
        return Find("AssistantContent/Bg/DoneButton/Image").Get<Image>()->sprite ==
               GamePool::GetSprite(sprite);
    }
    static constexpr bool kAddPlace = true;
    /// Where a bay's place, or the object that adds it, stands.
    static Vec3 PlaceOf(SERVICE_TYPE kind, bool isAddPlace, int index) {
        const WorkSpaceBase& bay = *WorkSpaceMgr::Instance().GetCtrl(kind);
        // at() throws for an index beyond the list instead of reading past its end.
        return (isAddPlace ? bay.spaceAddGo : bay.parkingGo).at(index)->Position();
    }
    static Vec3 SceneObject(std::string_view name) {
        return WorkSpaceMgr::Instance().GetWorkSpace(name)->Position();
    }
    using Amounts = std::vector<std::int64_t>;
    static Amounts Wallet() { return {Cash(), Data().Diamond()}; }
};

// Step a pays 300 money after 2 reports, b pays 50 diamonds after 3, and c needs 1 and pays
// nothing. The strip shows for them because the last column names map 3, the one that the test
// game starts on.
constexpr std::string_view kThreeSteps =
    "a,完美服务,完成10次完美服务,2,300,0,14,1,3\n"
    "b,完美服务,完成50次完美服务,3,0,50,14,1,3\n"
    "c,完美服务,完成10次完美服务,1,0,0,14,1,3";

TEST_F(AssistantTest, StepsPayTheirMoneyOrDiamondsInOrderAndTheLastLeavesNoCurrentStep) {
    LaunchWithSteps(std::string(kThreeSteps));
    ASSERT_TRUE(StripShown());
    EXPECT_EQ(StripText(), "Give 10 perfect services(0/2)");
    EXPECT_TRUE(IsShown("AssistantContent/Bg/GotoButton"));

    // A later step counts before it is current.
    Hub().AddAssistant("b", 3);
    Hub().AddAssistant("a", 2);
    ASSERT_TRUE(IsShown("AssistantContent/Bg/DoneButton"));
    EXPECT_EQ(StripText(), "Give 10 perfect services(2/2)");
    EXPECT_TRUE(DoneIconIs("Sprite/New/Icon/GoldSmall_1.png"));
    Shot("assistant-strip");
    Tap("AssistantContent/Bg/DoneButton");
    EXPECT_EQ(Wallet(), (Amounts{300, 0}));

    ASSERT_TRUE(IsShown("AssistantContent/Bg/DoneButton")) << "reached while it waited";
    EXPECT_TRUE(DoneIconIs("Sprite/New/Icon/Diamond.png"));
    Tap("AssistantContent/Bg/DoneButton");
    EXPECT_EQ(Wallet(), (Amounts{300, 50}));

    // Step c has no report yet, so nothing waits to be claimed. The call below adds one, which is
    // its whole target.
    EXPECT_FALSE(Steps().IsTips());
    Hub().AddAssistant("c");
    Tap("AssistantContent/Bg/DoneButton");
    EXPECT_EQ(Wallet(), (Amounts{300, 50})) << "a step without a reward still advances";
    // The index now stands one past the last of the three rows, and CurrentRow answers null for
    // it.
    EXPECT_EQ(Steps().currIndex, 3);
    EXPECT_EQ(Steps().CurrentRow(), nullptr);
    EXPECT_FALSE(Steps().IsTips());
    EXPECT_FALSE(StripShown());
    // Reports and refreshes keep coming after the last step, so both must cope with there being no
    // current row.
    Hub().AddAssistant("c");
    EventMgr::Instance().DispatchEvent(EventName::UPDATE_ASSISTANT);
    EXPECT_FALSE(StripShown());

    Step();
    Launch();
    EXPECT_EQ(Wallet(), (Amounts{300, 50}));
    EXPECT_EQ(Steps().currIndex, 3);
    EXPECT_FALSE(StripShown());
    // After the restart too, a finished step cannot be claimed again.
    EXPECT_FALSE(Steps().OnGetReward("c"));
}

TEST_F(AssistantTest, OnlyTheCurrentWaitingStepCanBeClaimedAndOnlyOnce) {
    LaunchWithSteps(std::string(kThreeSteps));
    // Step b is refused for its place in the order; the second claim of a further down is refused
    // because the index has moved on. Without that check a would pay 300 twice.
    EXPECT_FALSE(Steps().OnGetReward("b")) << "not current";
    Hub().AddAssistant("a", 2);
    Tap("AssistantContent/Bg/DoneButton");
    EXPECT_FALSE(Steps().OnGetReward("a"));
    EXPECT_EQ(Steps().currIndex, 1);
    EXPECT_EQ(Wallet(), (Amounts{300, 0}));
}

TEST_F(AssistantTest, AStepWithATargetOfNothingWaitsForItsFirstReport) {
    // With a target of 0 a plain comparison of count and target would call the step done before
    // anything was reported. The step must ask for at least one report.
    LaunchWithSteps("z,完美服务,完成10次完美服务,0,300,0,14,1,3\n" + std::string(kThreeSteps));
    ASSERT_TRUE(StripShown());
    EXPECT_TRUE(IsShown("AssistantContent/Bg/GotoButton"));
    EXPECT_FALSE(Steps().IsTips());
    Tap("AssistantContent/Bg");
    EXPECT_TRUE(IsShown("AssistantUI/Content/OnJump")) << "the window offers no claim";
    EXPECT_FALSE(IsShown("AssistantUI/Content/RewardButton"));
    EXPECT_FALSE(Steps().missionCurrent.contains("z")) << "showing the step makes no progress";
    Tap("AssistantUI/Content/OkButton");

    Hub().AddAssistant("z");
    ASSERT_TRUE(IsShown("AssistantContent/Bg/DoneButton"));
    Tap("AssistantContent/Bg/DoneButton");
    EXPECT_EQ(Wallet(), (Amounts{300, 0}));
    EXPECT_EQ(Steps().currIndex, 1);
}

TEST_F(AssistantTest, TheStripHidesWithoutTheSwitchOrOutsideTheStepsMapWhileCountersRunOn) {
    struct Case {
        bool isAssistant;
        std::string_view map;
    };
    // Each case closes one gate: the first has the switch off on the right map, the second has it
    // on but names only maps 1 and 2.
    for (const Case& test : {Case{false, "3"}, Case{true, "1|2"}}) {
        SCOPED_TRACE(test.map);
        LaunchWithSteps(fmt::format("a,完美服务,完成10次完美服务,2,300,0,14,1,{}", test.map),
                        test.isAssistant);
        EXPECT_FALSE(StripShown());
        Hub().AddAssistant("a");
        EventMgr::Instance().DispatchEvent(EventName::UPDATE_ASSISTANT);
        EXPECT_FALSE(StripShown());
        Step();
        // The report was counted and saved although the strip was hidden, so the progress is there
        // when the strip appears.
        EXPECT_EQ(Stored(SavePath::ASSISTANT_DATA)["missionCurrent"]["a"]["currentNum"], 1);
    }
}

TEST_F(AssistantTest, TheWindowShowsTheStepClaimsItAndGoesToItsPlaceOnceClosed) {
    // Both steps have go-to kind 1. Step 19 leads to the window that unlocks a place, while b asks
    // for worker 0 and leads to the place already built.
    LaunchWithSteps("19,完美服务,完成10次完美服务,2,300,0,1,1,3\nb,完美服务,完成50次完美服务,1,0,50,1,0,3");
    Hub().AddAssistant("19");
    Tap("AssistantContent/Bg");
    ASSERT_TRUE(RunUntilShown("AssistantUI/Content/OkButton"));
    EXPECT_EQ(TextOf("AssistantUI/Content/Progress/Text"), "1/2");
    EXPECT_EQ(TextOf("AssistantUI/Content/Reward/RewardText"), "300");
    EXPECT_FLOAT_EQ(Find("AssistantUI/Content/Progress/ProgressBar").Get<Image>()->fillAmount, 0.5f);
    EXPECT_FALSE(IsShown("AssistantUI/Content/RewardButton"));
    Shot("assistant-window");
    Tap("AssistantUI/Content/OnJump");
    // The assistant's window has to close before the target window opens, so the two are awaited
    // in that order.
    ASSERT_TRUE(RunUntilGone("AssistantUI"));
    EXPECT_TRUE(RunUntilShown("UnlockSpaceUI")) << "a step that builds the repair bay";
    Windows().CloseAllUI();
    ASSERT_TRUE(RunUntilGone("UnlockSpaceUI"));

    // The second report completes the target of 2, and the window now offers the claim in place of
    // the jump.
    Hub().AddAssistant("19");
    Tap("AssistantContent/Bg");
    ASSERT_TRUE(RunUntilShown("AssistantUI/Content/RewardButton"));
    Tap("AssistantUI/Content/RewardButton");
    EXPECT_EQ(Wallet(), (Amounts{300, 0}));
    ASSERT_TRUE(RunUntilGone("AssistantUI"));

    // The next step leads to its built place.
    Tap("AssistantContent/Bg");
    ASSERT_TRUE(RunUntilShown("AssistantUI/Content/OnJump"));
    EXPECT_EQ(TextOf("AssistantUI/Content/Reward/RewardText"), "50");
    Tap("AssistantUI/Content/OnJump");
    EXPECT_TRUE(RunUntilShown("WorkshopUI"));
}

TEST_F(AssistantTest, EachGoToLeadsToItsWindowOrMovesOnlyTheCamera) {
    struct Case {
        std::string_view id;
        int type;
        int worker;
        std::string_view window;   ///< Empty for none.
        // A function and not a position, because the scene objects exist only after the launch,
        // which comes after this table. The lambdas capture nothing, so they convert to plain
        // function pointers.
        Vec3 (*look)() = nullptr;  ///< Where the camera glides to, if it does.
    };
    // The started save has one repair place and one test stop.
    const Case cases[] = {
        {"g1", 1, 0, "WorkshopUI"},
        {"19", 1, 0, "UnlockSpaceUI"},
        {"g2", 1, 3, "UnlockSpaceUI"},
        {"23", 2, 0, "UnlockSpaceUI"},
        {"g3", 2, 0, "TestingworkUI", [] { return PlaceOf(SERVICE_TYPE::TEST, kAddPlace, 0); }},
        {"g4", 2, 40, "TestingworkUI",
         [] {
             // A worker number of 40 lies far beyond the open stops, so the camera goes to the
             // first place still to be added. With one stop open that is index 1, while g3 goes to
             // index 0.
             return PlaceOf(SERVICE_TYPE::TEST, kAddPlace,
                            Data().workshopData->GetUnlockCount(SERVICE_TYPE::TEST));
         }},
        {"45", 4, 0, "UnlockSpaceUI"},
        {"g5", 4, 0, "UnlockSpaceUI"},
        {"37", 10, 0, "OperationStatusUI"},
        {"62", 10, 0, "UnlockSpaceUI"},
        {"169", 10, 0, "", [] { return PlaceOf(SERVICE_TYPE::PAINT, !kAddPlace, 0); }},
        {"50", 12, 0, "OperationStatusUI"},
        {"179", 12, 0, "", [] { return PlaceOf(SERVICE_TYPE::PERFORMANCE, !kAddPlace, 0); }},
        {"88", 12, 0, "UnlockSpaceUI"},
        {"g6", 5, 0, "", [] { return SceneObject("Rest"); }},
        {"g7", 7, 0, "", [] { return SceneObject("Market"); }},
        {"g8", 9, 0, "", [] { return SceneObject("UsedCar"); }},
        {"g9", 11, 0, "", [] { return Vec3(31, 0, -13); }},
        {"g10", 14, 0, "", [] { return PlaceOf(SERVICE_TYPE::REPAIR, kAddPlace, 0); }},
        {"g11", 3, 0, ""},
        {"g12", 8, 0, ""},
        {"g13", 13, 0, ""},
    };
    std::string rows;
    // The target of 5 is never reached here, so each step keeps its go-to button and does not turn
    // to the claim button.
    for (const Case& test : cases)
        rows +=
            fmt::format("{},完美服务,完成10次完美服务,5,300,0,{},{},3\n", test.id, test.type, test.worker);
    LaunchWithSteps(rows);

    for (int index = 0; index < std::ssize(cases); ++index) {
        const Case& test = cases[index];
        SCOPED_TRACE(test.id);
        // Sets the current step directly, without claims; the event then makes the strip take up
        // the new row.
        Steps().currIndex = index;
        EventMgr::Instance().DispatchEvent(EventName::UPDATE_ASSISTANT);
        Tap("AssistantContent/Bg/GotoButton");
        Run(0.5f);
        // All four windows are checked each time, so one that opens wrongly fails the case too. A
        // case with an empty name expects none of them.
        for (const char* window : {"WorkshopUI", "UnlockSpaceUI", "TestingworkUI", "OperationStatusUI"})
            EXPECT_EQ(IsShown(window), window == test.window) << window;
        // Cases without a look function leave the camera unchecked. For the others height is not
        // compared, only x and z to within half a unit.
        if (test.look) {
            // Near the town's edge the pan limits hold the camera a little short.
            const Vec3 seen = GameMgr::Instance().cameraCtrl->GetMoveGoPos();
            const Vec3 wanted = test.look();
            EXPECT_NEAR(seen.x, wanted.x, 0.5f);
            EXPECT_NEAR(seen.z, wanted.z, 0.5f);
        }
        // Open windows would cover the strip, so they are closed and given a second to leave
        // before the next tap.
        Windows().CloseAllUI();
        Run(1);
    }

    // The camera moves to the town's buildings and corners wait for the end of the opening tutorial.
    Data().playerData->guideData.isStart = false;
    for (const std::string_view id : {"g6", "g7", "g8", "g9", "g10"}) {
        SCOPED_TRACE(id);
        const auto test = std::ranges::find(cases, id, &Case::id);
        // The rows were written in the order of the cases, so the offset of the found case is also
        // its row in the table.
        Steps().currIndex = static_cast<int>(test - std::begin(cases));
        EventMgr::Instance().DispatchEvent(EventName::UPDATE_ASSISTANT);
        const Vec3 before = GameMgr::Instance().cameraCtrl->GetMoveGoPos();
        Tap("AssistantContent/Bg/GotoButton");
        Run(0.5f);
        // Compared exactly, since with the tutorial unfinished the tap must not start even a small
        // glide.
        EXPECT_EQ(GameMgr::Instance().cameraCtrl->GetMoveGoPos(), before);
    }
}

TEST_F(AssistantTest, TheHuntAndRacingHandlersKeepToTheirGates) {
    LaunchWithSteps(std::string(kThreeSteps));
    HomeTopAssistant& strip = *Windows().homeUI->assistantContent;
    const int racingAt = GameConfig::Instance().unlockRacingNeedPopularty;
    strip.OnRacing();
    // Below the needed popularity the handler shows the message with the number filled in, and the
    // game state stays as it was.
    EXPECT_EQ(TextOf("content_Text"), LanMgr::GetStr(LangugeCHNConfig::Get("UnLockPopularity"), racingAt));
    EXPECT_EQ(Data().gameState, GameState::MAIN);
    strip.OnDiamondHunt();
    EXPECT_FALSE(RunUntilShown("TreasureHuntUI", 1)) << "locked";

    Data().playerData->guideData.isUnlockDiamond = true;
    strip.OnDiamondHunt();
    EXPECT_TRUE(RunUntilShown("TreasureHuntUI"));
    Windows().CloseAllUI();
    ASSERT_TRUE(RunUntilGone("TreasureHuntUI"));

    // Exactly the needed popularity is enough: the limit itself counts as reached.
    Data().SetPopularity(racingAt);
    strip.OnRacing();
    EXPECT_EQ(Data().gameState, GameState::RACING);
}

TEST_F(AssistantTest, TheArrowSlidesTheStripAwayAndBack) {
    LaunchWithSteps(std::string(kThreeSteps));
    const Node& body = Find("AssistantContent/Bg");
    const Node& arrow = Find("AssistantContent/UpDownButton/Image");
    Tap("AssistantContent/UpDownButton");
    // The slide is over within 0.4 seconds. The strip rests at 98 when out and at 0 when away, and
    // the arrow turns over by a negative y scale.
    Run(0.4f);
    EXPECT_FLOAT_EQ(body.AnchoredPosition().y, 0);
    EXPECT_LT(arrow.LocalScale().y, 0);
    EXPECT_FALSE(IsShown("AssistantContent/Bg/GotoButton")) << "the clip hides the body";
    Shot("assistant-strip-down");

    Tap("AssistantContent/UpDownButton");
    Run(0.4f);
    EXPECT_FLOAT_EQ(body.AnchoredPosition().y, 98);
    EXPECT_GT(arrow.LocalScale().y, 0);
    // The tap shows that the button can be reached again, beyond the body being back at its
    // height.
    Tap("AssistantContent/Bg/GotoButton");
}

TEST_F(AssistantTest, OpeningAPaintOrPerformancePlaceCountsItsStep) {
    LaunchWithSteps(
        "37,完美服务,完成10次完美服务,2,300,0,10,1,3\n50,完美服务,完成50次完美服务,2,0,50,12,1,3");
    // The paint bay counts for step 37 and the performance bay for step 50, even though 50 is not
    // current yet. The wash bay must add to neither, so both stay at 1 of 2.
    UpgradeReports::PlaceOpened(WORK_SPACE::PAINT);
    UpgradeReports::PlaceOpened(WORK_SPACE::PERFORMANCE);
    UpgradeReports::PlaceOpened(WORK_SPACE::WASH);
    EXPECT_EQ(Steps().CurrentData("37").currentNum, 1);
    EXPECT_EQ(Steps().CurrentData("50").currentNum, 1);
}

}  // namespace
}  // namespace game
