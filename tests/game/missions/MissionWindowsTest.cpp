/*
 * Plays the reward windows on a launched game: the task book with its popup and stage bar, the
 * jumps to a task's place, the task line on the home screen, the daily sign-in, and the challenge
 * and reputation rows. Tests set up tables and saves before the launch, then tap nodes by path and
 * compare wallet, records and shown text. Some call a claim handler directly after the tap, since
 * a reward must be guarded by its record and not just by a disabled button.
 */
#include "engine/ui/Text.h"
#include "engine/ui/UiQueries.h"
#include "game/data/save/AllRecords.h"
#include "game/data/save/SaveUtil.h"
#include "game/data/tables/MissionTables.h"
#include "game/framework/windows/Window.h"
#include "game/missions/MissionMgr.h"
#include "game/missions/challenges/TaskRewardItem.h"
#include "game/missions/schedule/TaskScheduleUIItem2.h"
#include "game/missions/schedule/TaskScheduleUI_UICtrl.h"
#include "game/missions/signin/LoginReward_UICtrl.h"
#include "game/missions/signin/TaskRewardUI_UICtrl.h"
#include "game/support/GameTest.h"
#include "game/workshop/panels/PanelGuide.h"
#include "game/workshop/places/PlaceKind.h"

namespace game {
namespace {

class TaskWindowTest : public GameTest {
protected:
    static TaskScheduleData& Book() { return *Data().taskScheduleData; }

    /// Tasks of the lucky wheel, which only the test spins.
    void LaunchWithTasks(const std::string& rows) {
        // The columns are in another order than in the rules tests: goal, money, experience,
        // diamonds and multiplier come before the kind.
        UseTable("TaskScheduleConfig", "id,X,Money,Exp,Diam,Multiple,Type,Pic\n" + rows);
        LaunchStartedGame();
        Data().SetMoney({});
        // Called for its effect: it opens the tasks, so that a spin made before the window exists
        // already finds them in the book.
        Book().GetList();
    }
    TaskScheduleUI_UICtrl& OpenBook() {
        auto& window = Windows().Open<TaskScheduleUI_UICtrl>();
        window.Init();
        Run(0.5f);
        return window;
    }
    // One spin counts for all open wheel tasks at once, so a single call can finish several rows.
    static void Spin() { Book().CheckFinish(TASK_TYPE::zhuanpan); }
    // Money, popularity and diamonds, in this order.
    static std::vector<std::int64_t> Wallet() {
        return {Cash(), static_cast<std::int64_t>(Data().Popularity()), Data().Diamond()};
    }
    using Amounts = std::vector<std::int64_t>;
};

TEST_F(TaskWindowTest, ARowFollowsItsTaskAndPaysOnlyOnceItIsFinishedAndOnlyOnce) {
    LaunchWithTasks("a,9,5,0,0,1,zhuanpan,Wheel\nb,2,100,1,3,1,zhuanpan,Wheel");
    TaskScheduleUI_UICtrl& window = OpenBook();
    // The list counts from zero and node paths count from one, so taskList[1] and
    // TaskScheduleItemUI[2] are both row b.
    TaskScheduleUIItem& row = *window.taskList[1];
    Spin();
    Step(2);
    EXPECT_EQ(TextOf("TaskScheduleItemUI[2]/Progress/Text"), "1/2");
    EXPECT_FALSE(window.FirstClaimableRow());
    // The handler is called without the button, at 1 of 2, and must pay nothing.
    row.GetMoney();
    EXPECT_EQ(Wallet(), (Amounts{0, 0, 0}));

    Spin();
    Step(2);
    EXPECT_EQ(window.FirstClaimableRow(), window.taskList[1]);
    // The buff doubles experience alone: 1 becomes 2, while the 100 money and 3 diamonds stay as
    // they are. The second call finds the task claimed and adds nothing.
    Data().adData->hasSpeedBuff = true;
    row.GetMoney();
    row.GetMoney();
    EXPECT_EQ(Wallet(), (Amounts{100, 2, 3}));

    Step();
    Launch();
    EXPECT_EQ(Wallet(), (Amounts{100, 2, 3}));
    EXPECT_FALSE(Book().CanClaim("b"));
}

TEST_F(TaskWindowTest, ThePopupMultipliesAllButMoneyAndOutlivesTheBook) {
    LaunchWithTasks("a,1,100,1,2,3,zhuanpan,Wheel\nb,1,100,1,2,3,zhuanpan,Wheel");
    Spin();
    // The Ref keeps the window object alive through the taps until it is closed below.
    const Ref<TaskScheduleUI_UICtrl> window = OpenBook();
    Tap("TaskScheduleItemUI[1]/Btn_Collect");
    Shot("task-reward");
    Tap("TaskScheduleRewardUI/Content/GetBtn");
    ASSERT_TRUE(RunUntilGone("TaskScheduleRewardUI"));
    EXPECT_EQ(Wallet(), (Amounts{100, 1, 2}));

    // Row a has left the list, so the first row is now b.
    Tap("TaskScheduleItemUI[1]/Btn_Collect");
    // The book closes beneath its popup, which must still be able to pay without it.
    window->Close();
    ASSERT_TRUE(RunUntilGone("TaskScheduleUI"));
    Tap("TaskScheduleRewardUI/Content/AdBtn");
    // The ad button applies the multiplier of 3 to experience and diamonds but not to money: 100 +
    // 100, 1 + 3 and 2 + 6.
    EXPECT_EQ(Wallet(), (Amounts{200, 4, 8}));
}

TEST_F(TaskWindowTest, EveryStageIsCheckedAndTheLastLeavesAFullBar) {
    // Stage one asks for one task and pays 7 diamonds; stage two asks for two more and pays 500
    // money. Three tasks therefore complete both.
    UseTable("TaskScheduleProgressRewordConfig", "id,TaskCount,RewordType,RewordCount\n1,1,1,7\n2,2,2,500");
    LaunchWithTasks("a,1,1,0,0,1,zhuanpan,Wheel\nb,1,1,0,0,1,zhuanpan,Wheel\nc,1,1,0,0,1,zhuanpan,Wheel");
    Spin();
    TaskScheduleUI_UICtrl& window = OpenBook();
    const auto claimTask = [&] { Tap("TaskScheduleItemUI[1]/Btn_Collect"); };
    const auto bar = [] { return TextOf("Content/Progress/Progress/Text"); };

    claimTask();
    Tap("Content/Progress/Btn_Collect");
    // Progress starts again with each stage, so the task that filled the first does not count for
    // the second.
    EXPECT_EQ(bar(), "0/2");
    claimTask();
    // At 1 of 2 a refresh must not pay the stage. The wallet holds the two task rewards of 1 and
    // the 7 diamonds.
    window.RefrashProgress();
    EXPECT_EQ(Wallet(), (Amounts{2, 0, 7}));

    claimTask();
    EXPECT_TRUE(IsShown("Content/TaskNull"));
    Shot("schedule-empty");
    Tap("Content/Progress/Btn_Collect");
    window.RefrashProgress();
    // Three tasks at 1 plus the stage's 500; the refresh after the tap does not pay it again.
    EXPECT_EQ(Wallet(), (Amounts{503, 0, 7}));
    EXPECT_EQ(bar(), "2/2");
    EXPECT_FALSE(Find("Content/Progress/Btn_Collect").Get<Button>()->interactable);

    Step();
    Launch();
    // The stage is an index from zero, so 2 lies just past the last row and means that all stages
    // are collected.
    EXPECT_EQ(Book().curRewordStage, 2);
}

TEST_F(TaskWindowTest, AGoToThatOnlyExplainsLeavesTheBookOpen) {
    LaunchWithTasks("a,1,1,0,0,1,huodecheliang,Car");
    OpenBook();
    Tap("TaskScheduleItemUI/Btn_GoTo");
    EXPECT_TRUE(TaskScheduleUI_UICtrl::Find());
}

TEST_F(TaskWindowTest, EveryRealTasksGoToLeadsToItsPlace) {
    // High popularity keeps levels from blocking a jump, and a sign-in past its seventh day keeps
    // that window from covering the screen.
    Store(SavePath::POPULARITY, "900000");
    Store(SavePath::LOGIN_DATA, R"({"loginDay": 7})");
    LaunchStartedGame();
    // The rows are copied because the loop relaunches the game, and pointers into the table need
    // not outlive that.
    std::vector<TaskScheduleConfig> rows;
    for (const auto* row : GameConfigDataBase::GetConfigDatas<TaskScheduleConfig>()) rows.push_back(*row);

    for (const TaskScheduleConfig& row : rows) {
        SCOPED_TRACE(row.id);
        const TASK_TYPE type = TaskScheduleData::GetTaskType(row.Type);
        if (type == TASK_TYPE::wanjiadengji) continue;
        const bool counts = TaskScheduleData::IsCalcTask(row);
        const SERVICE_TYPE kind = counts ? SERVICE_TYPE::REPAIR : TaskScheduleData::ServiceOf(row);
        const int x = std::stoi(row.X);
        // For counted tasks and chejianjineng X is not a place number, so the first place is used.
        const int place = counts || type == TASK_TYPE::chejianjineng ? 1 : x;
        const bool builds = type == TASK_TYPE::xinjianchejian;

        WorkshopData workshop;
        // A building task needs the place before its goal, so that its own place is the next to
        // unlock: with X = 2 the loop stops at one. For other kinds the place itself must exist.
        while (workshop.GetUnlockCount(kind) < place - builds) {
            if (kind == SERVICE_TYPE::TEST) {
                ++workshop.unlockCarStopIndex;
            } else {
                workshop.AddWorker(kind);
            }
        }
        // Stored ahead of the launch, so the jump starts from this workshop and from fresh
        // parking, not from what the last row left.
        Store(SavePath::WORKSHOP, ToJsonText(workshop));
        Store(SavePath::SPACEPARKING, ToJsonText(SpaceParking()));
        Launch();
        ASSERT_TRUE(TaskScheduleData::OnJump(row.id));

        const PanelGuide& guide = PanelGuide::Instance();
        if (counts || builds) {
            EXPECT_EQ(Windows().HasUI("UnlockSpaceUI"), builds);
            // The view needs time to travel before the target can be expected on screen.
            Run(1.5f);
            const Node& target =
                Find(fmt::format("{0}/{1}_{2}", PlaceKind::Of(kind).folder, PlaceKind::Of(kind).word, place));
            EXPECT_TRUE(GameUtils::IsInScreen(target.Position()));
        } else if (kind == SERVICE_TYPE::TEST) {
            EXPECT_TRUE(Windows().HasUI("TestingworkUI"));
            EXPECT_EQ(guide.tester, x - 1);
        } else {
            EXPECT_TRUE(Windows().HasUI("WorkshopUI"));
            // The guide points at an item by index, so X = 2 is 1, or at one of two fixed marks
            // for a worker's skill and proficiency.
            EXPECT_EQ(guide.workshop, type == TASK_TYPE::chejianjineng    ? x - 1
                                      : type == TASK_TYPE::yuangongpinzhi ? PanelGuide::kSkill
                                                                          : PanelGuide::kProficiency);
        }
    }
}

TEST_F(TaskWindowTest, EveryTaskReadsOnTheHomeScreenAtNearlyFullSizeAndClearOfItsButton) {
    for (const char* language : {"en", "zh"}) {
        machine.application->language = language;
        LaunchStartedGame();
        Run(1);
        TaskScheduleUIItem2& row = Find("Down/MissionInfoUI").GetOrAdd<TaskScheduleUIItem2>();
        const Text& label = *Find("MissionInfoUI/TargetText").Get<Text>();
        for (const auto* config : GameConfigDataBase::GetConfigDatas<TaskScheduleConfig>()) {
            SCOPED_TRACE(fmt::format("{} in {}", config->id, language));
            row.Init(TaskScheduleItem{.id = config->id});
            Step();
            const std::optional<Rect> box = VisibleRect(label.GetNode());
            const std::optional<Rect> button = VisibleRect(Find("MissionInfoUI/Btn_GoTo"));
            ASSERT_TRUE(box && button);
            // The text may shrink to fit, but to no less than 85 percent: a label set at 40 must
            // show at 34 or more.
            EXPECT_GE(label.Shown().FontSize(), 0.85f * label.fontSize) << label.text;
            // Measured by the width of the drawn text, as the label's box may be wider than its
            // words. Ten units must stay free before the button.
            EXPECT_LE(box->min.x + label.Shown().Size().x + 10, button->min.x) << label.text;
        }
    }
}

class SignInTest : public GameTest {
protected:
    void SetUp() override { Store(SavePath::POPULARITY, "15"); }

    /// Launches so many days later, with no offline income to collect first.
    void Return(int days) {
        // The frame lets the last claim reach the save before the relaunch. The clock moves next,
        // and the offline time is stamped with the new date, so that no time seems to have passed
        // away from the game.
        Step();
        machine.application->now = machine.application->now.AddDays(days);
        Store(SavePath::PLAYER_DATA,
              fmt::format(R"({{"lastOffTime": {}}})", ToJsonText(machine.application->now)));
        LaunchStartedGame();
        Run(1);
    }
    static const LoginData& Login() { return *Data().loginData; }
};

TEST_F(SignInTest, ADayComesWithEachNewDateButOnlyAfterTheLastWasClaimed) {
    // Days 1 and 6 pay 50 and 1 money, day 2 pays 30 times the offline average, day 3 pays 9
    // diamonds and day 7 brings car 13. Days 4 and 5 have types that add neither money nor
    // diamonds.
    UseTable("LoginConfig", "id,RewardType,RewardNum\n1,0,50\n2,1,30\n3,2,9\n4,4,0\n5,9,1\n6,0,1\n7,3,13");
    Return(0);
    Tap("TaskRewardUI/Content/CloseButton");
    Return(0);
    EXPECT_FALSE(IsShown("TaskRewardUI")) << "once a date";
    Return(1);
    // A new date has come, but the first day was closed without a claim, so the count stays at 0.
    EXPECT_EQ(Login().loginDay, 0);

    const std::int64_t start = Cash();
    for (int day = 0; day < LoginData::kDays; ++day) {
        ASSERT_EQ(Login().loginDay, day);
        EXPECT_TRUE(Login().IsTips());
        Tap("TaskRewardUI/Content/Claim");
        EXPECT_FALSE(Login().IsTips());
        // Three dates pass, yet the next day is one further: skipped dates neither add days nor
        // lose any.
        Return(3);
    }
    EXPECT_FALSE(Login().CouldSign());
    EXPECT_FALSE(IsShown("TaskRewardUI"));
    EXPECT_EQ(Cash() - start, 51 + 30 * Data().workshopData->GetOfflineAverage());
    EXPECT_EQ(Data().Diamond(), 9);
    ASSERT_EQ(Data().taskData->tasks.size(), 1u);
    EXPECT_EQ(Data().taskData->tasks[0]->carId, 13);
}

TEST_F(SignInTest, AClaimedDayCannotBeClaimedAgainFromAnyWindow) {
    Return(0);
    Tap("TaskRewardUI/Content/Claim");
    ASSERT_TRUE(RunUntilGone("TaskRewardUI"));
    const std::int64_t paid = Cash();

    // The handler is called on a freshly opened window, so that the claim is refused by the record
    // and not by what the first window remembers.
    Windows().Open<TaskRewardUI_UICtrl>().OnGet();
    EXPECT_FALSE(Find("TaskRewardUI/Content/Claim").Get<Button>()->interactable);
    Windows().Open<LoginReward_UICtrl>();
    Step(2);
    EXPECT_TRUE(IsShown("LoginReward/LoginDay/Day1/GetButton/Claimed"));
    Node& older = *Windows().UIContent->Find("LoginReward");
    // The older window has its own claim handler for the same day, which must respect the same
    // record.
    older.At<LoginDay>("LoginDay/Day1").OnGet();
    EXPECT_EQ(Cash(), paid);
}

TEST_F(GameTest, AChallengeOrReputationRowPaysOnceItIsReached) {
    const std::string columns = "id,Target,GetMoeny,GetDiamoend,GetCarPart,GetFragment";
    // The fragment column holds a list with a comma, so it is quoted to stay one field.
    UseTable("TiaozhanRewardConfig", columns + ",Type\n1,5,100,2,3,\"1,4\",9");
    UseTable("ShengwanfRewardConfig", columns + "\n1,2,0,7,0,");
    LaunchStartedGame();
    auto& row =
        ResMgr::Instantiate("GUINew/UIItem/TaskRewardItem.prefab", Windows().UIContent).Add<TaskRewardItem>();
    const TaskRewardData& record = *Data().taskRewardData;

    MissionMgr::Instance().TaskRewardTiaoZhan("9", 3);
    row.Init(TaskRewardItem::RewardType::TiaoZhan, "1");
    // At 3 of 5 this must pay nothing; the diamond count after the real claim would reveal it.
    row.OnGet();
    EXPECT_EQ(TextOf("TaskRewardItem/Number"), "3/5");
    EXPECT_EQ(TextOf("RewardContent/Prop03/Number"), "3");
    MissionMgr::Instance().TaskRewardTiaoZhan("9", 4);
    EXPECT_TRUE(record.IsTiaoZhanTips());
    // The row is filled again after the new report, which takes the count from 3 past the target
    // of 5.
    row.Init(TaskRewardItem::RewardType::TiaoZhan, "1");
    Shot("challenge-row");
    Tap("GetButton/Claim/GetButton");
    row.OnGet();
    EXPECT_EQ(Data().Diamond(), 2);
    EXPECT_FALSE(record.IsTiaoZhanTips());

    EXPECT_FALSE(record.IsShengWangTips());
    Data().SetPopularity(3);
    EXPECT_TRUE(record.IsShengWangTips());
    row.Init(TaskRewardItem::RewardType::ShengWang, "1");
    // Popularity is 3, but the row shows no more than its target.
    EXPECT_EQ(TextOf("TaskRewardItem/Number"), "2/2");
    EXPECT_FALSE(IsShown("RewardContent/+1"));
    Tap("GetButton/Claim/GetButton");
    // The 2 from the challenge plus 7 from this row.
    EXPECT_EQ(Data().Diamond(), 9);
    EXPECT_FALSE(record.IsShengWangTips());
}

}  // namespace
}  // namespace game
