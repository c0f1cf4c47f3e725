/*
 * Plays the lessons on tasks, buildings, staff and the first night, and checks their effects,
 * their reports and that the game is free again afterwards. A test brings the game to the state
 * that triggers a lesson, or requests it directly, then lets Follow press its way through and
 * compares the returned count and the reported steps. State holds the flags of lessons already
 * met, which is how a lesson is kept from coming twice.
 */
#include "game/business/operations/OperationStaff.h"
#include "game/data/save/SavePath.h"
#include "game/data/tables/BusinessTables.h"
#include "game/data/tables/WorkshopTables.h"
#include "game/framework/dialogs/Setting_UICtrl.h"
#include "game/framework/windows/UICtrl.h"
#include "game/missions/records/TaskScheduleData.h"
#include "game/tutorial/TutorialTest.h"
#include "game/workshop/records/NightTimeData.h"
#include "game/workshop/records/WorkshopData.h"

namespace game {
namespace {

using enum GUIDE_TYPE;
using testing::ElementsAre;

class FeatureGuidesTest : public TutorialTest {
protected:
    static TaskScheduleData& Book() { return *Data().taskScheduleData; }

    void ExpectTheGameUncovered() {
        EXPECT_FALSE(GuideMgr::IsGuiding());
        EXPECT_EQ(Windows().UIGuildContent->ChildCount(), 0);
        // The last guide node may be gone a little before the windows accept a new lesson, hence
        // the wait of up to a second.
        EXPECT_TRUE(RunUntil([] { return Windows().CanDoGuide(); }, 1));
    }
};

TEST_F(FeatureGuidesTest, TheFirstFinishedRepairTaskIsClaimedForThePlayer) {
    LaunchAfterTheOpening();
    RecordAnalytics();
    const auto task = Book().GetList().at(0);
    while (!task->finish) Book().CheckFinish(TASK_TYPE::qicheweixiu);
    // Taken after the task is finished and before the claim, so any gain comes from the reward.
    const std::int64_t cash = Cash();

    // Nothing was requested: finishing the task is enough to bring the lesson.
    EXPECT_EQ(Follow(), 2);
    EXPECT_TRUE(task->reward);
    EXPECT_GT(Cash(), cash);
    EXPECT_THAT(Reported(), ElementsAre(401, 402, 4));
    // The restart shows that both the claim's flag and the end of the lesson were saved, since no
    // press is left to follow.
    Launch();
    EXPECT_TRUE(State().isNewTask2);
    EXPECT_EQ(Follow(), 0);
}

TEST_F(FeatureGuidesTest, TheClaimGoesToAFinishedRowOrNowhere) {
    LaunchAfterTheOpening();
    Book().GetList().at(0)->finish = true;
    Book().GetReward("1");
    // Read again after the claim, which changes the list: its first entry is now another task,
    // with its reward still open.
    const TaskScheduleData::Tasks tasks = Book().GetList();
    ASSERT_GT(tasks.size(), 1);

    GuideMgr::Request(NEW_TASK_GUIDE2);
    // With no finished row the lesson ends after one press. Once the second row is finished it
    // takes two, and the claim must go to that row and not to the top one.
    EXPECT_EQ(Follow(), 1);
    ExpectTheGameUncovered();

    tasks[1]->finish = true;
    GuideMgr::Request(NEW_TASK_GUIDE2);
    EXPECT_EQ(Follow(), 2);
    EXPECT_FALSE(tasks[0]->reward);
    EXPECT_TRUE(tasks[1]->reward);
}

TEST_F(FeatureGuidesTest, TheGoToLessonEndsWhenItsTaskIsDoneAlready) {
    LaunchAfterTheOpening();
    Book().GetList().at(0)->finish = true;
    GuideMgr::Request(NEW_TASK_GUIDE1);
    EXPECT_EQ(Follow(), 1);
    EXPECT_FALSE(GuideMgr::IsGuiding());
    EXPECT_TRUE(State().isNewTask1);
}

TEST_F(FeatureGuidesTest, TheChatLessonWaitsForTheCollectButtonAndPressesIt) {
    LaunchAfterTheOpening();
    RecordAnalytics();
    GuideMgr::Request(NEW_TASK_GUIDE3);
    Follow(0);
    // Holds just the path down to the collect button, which starts inactive as if the chat were
    // still running.
    Node& chat = Build(R"(<node name="BusinessBuyChatUI"><node name="Content"><node name="Phone">
        <node name="Buttons"><node name="CollectBtn" size="200 80" active="false"><Image/><Button/></node></node>
        </node></node></node>)",
                       Windows().UIContent);
    Node& collect = chat.Add<UICtrl>().View("Content/Phone/Buttons/CollectBtn");
    int collected = 0;
    collect.Get<Button>()->AddListener({kNoOwner, [&] { ++collected; }});

    // The first press is made by hand, to stop the lesson between its two steps.
    Tap("GuideButton");
    // Five seconds without a pointer show that the lesson waits for the button rather than ending
    // or pressing something hidden.
    Run(5);
    EXPECT_FALSE(IsShown("GuideButton"));
    collect.SetActive(true);
    EXPECT_EQ(Follow(), 1);
    EXPECT_EQ(collected, 1);
    EXPECT_THAT(Reported(), ElementsAre(101, 102));
    EXPECT_FALSE(Windows().HasUI("BusinessBuyChatUI"));
}

TEST_F(FeatureGuidesTest, AShortageOfPartsBelowTheWarehousesLevelOffersNothing) {
    LaunchAfterTheOpening();
    Setting_UICtrl::Open();
    Windows().JumpPartsNotEnough();
    Run(1);
    // The open settings window proves that nothing was closed for a lesson that is not offered.
    EXPECT_TRUE(Windows().HasUI("SettingUI"));
    EXPECT_FALSE(State().isNewParts1);
}

class BuildingGuidesTest : public FeatureGuidesTest {
protected:
    /// A player who has just reached the level of that building, with money for everything.
    void LaunchAtTheLevelOf(int ServiceUnlockConfig::*level) {
        // The tables can be read only after a launch, so the game is launched once for the lookups
        // and again with the values they give.
        LaunchAfterTheOpening();
        // The member pointer picks the building's column; the level found there names the
        // ShengwanLv row whose Shengwang is stored as popularity.
        const int needed = GameConfigDataBase::Require<ServiceUnlockConfig>(1).*level;
        Store(SavePath::POPULARITY,
              std::to_string(GameConfigDataBase::Require<ShengwanLv>(needed).Shengwang));
        Store(SavePath::MONEY, "[0,0,0,0,1]");
        LaunchToHomeScreen();
        RecordAnalytics();
    }
    static OperationCenterData& Staff() { return *Data().operationCenterData; }
};

TEST_F(BuildingGuidesTest, AShortageOfPartsClosesEveryWindowAndTheLessonOrdersTheWarehouse) {
    LaunchAtTheLevelOf(&ServiceUnlockConfig::Part);
    const std::int64_t cash = Cash();
    Setting_UICtrl::Open();
    Windows().JumpPartsNotEnough();
    EXPECT_TRUE(State().isNewParts1);
    EXPECT_EQ(Follow(), 5);
    EXPECT_LT(Cash(), cash);
    // A running countdown means the warehouse has been ordered and is being built.
    EXPECT_GT(Data().GetUnlockCD(WORK_SPACE::PARTHOUSE), 0);
    // The closing report 6 comes before the last step's 605, and ElementsAre holds this order.
    EXPECT_THAT(Reported(), ElementsAre(601, 602, 603, 604, 6, 605));
    ExpectTheGameUncovered();

    // The finished warehouse brings its second lesson: the first level-up.
    analytics.clear();
    // Cuts the building time to one second instead of playing through it. The second lesson then
    // has to start without a request.
    Data().SetUnlockCD(WORK_SPACE::PARTHOUSE, 1);
    EXPECT_TRUE(RunUntil([] { return State().isNewParts2; }, 5));
    EXPECT_EQ(Follow(), 4);
    EXPECT_EQ(Data().workshopData->partLv, 2);
    EXPECT_FALSE(Windows().HasUI("PartsUI"));
    EXPECT_THAT(Reported(), ElementsAre(701, 702, 703, 704, 7));
    ExpectTheGameUncovered();
}

TEST_F(BuildingGuidesTest, TheCentresLessonsBuildItAndPostTheFirstPartnerForFree) {
    LaunchAtTheLevelOf(&ServiceUnlockConfig::Operation);
    // With no diamonds at all, posting the partner can succeed only if it is free; the balance is
    // checked again at the end.
    Data().SetDiamond(0);
    GuideMgr::Request(NEW_OPERATE_GUIDE1);
    EXPECT_EQ(Follow(), 4);
    EXPECT_GT(Data().GetUnlockCD(WORK_SPACE::OPERATIONCENTER), 0);
    EXPECT_THAT(Reported(), ElementsAre(801, 802, 803, 804, 8));
    ExpectTheGameUncovered();

    analytics.clear();
    Data().SetUnlockCD(WORK_SPACE::OPERATIONCENTER, 1);
    EXPECT_TRUE(RunUntil([] { return State().isNewOperate2; }, 5));
    EXPECT_EQ(Follow(), 8);
    const std::string first = OperationStaff::ListOf(OperationStaff::Post::OnLine).at(0)->Member;
    EXPECT_EQ(Staff().curOnLine.menber, first);
    EXPECT_EQ(Staff().onLineConfigs.size(), 1);
    EXPECT_EQ(Data().Diamond(), 0);
    EXPECT_FALSE(Windows().HasUI("OperationStatusUI"));
    EXPECT_THAT(Reported(), ElementsAre(901, 902, 903, 904, 905, 906, 907, 908, 9));
    ExpectTheGameUncovered();
}

TEST_F(BuildingGuidesTest, TheStaffLessonEndsUncoveredWhenTheFirstPartnerIsOwnedAlready) {
    LaunchAtTheLevelOf(&ServiceUnlockConfig::Operation);
    const std::string first = OperationStaff::ListOf(OperationStaff::Post::OnLine).at(0)->Member;
    Store(SavePath::OTHERBUILD_DATA, R"({"operationCenterData": {"isUnlock": true}})");
    // Doubled braces are literal ones in fmt, so only the innermost pair takes the partner's name.
    Store(SavePath::OPERATIONCENTER_DATA,
          fmt::format(R"({{"onLineConfigs": [{{"type": 1, "menber": "{}"}}]}})", first));
    LaunchToHomeScreen();
    GuideMgr::Request(NEW_OPERATE_GUIDE2);
    Follow();
    EXPECT_EQ(Staff().curOnLine.menber, first) << "the tap put the owned partner on duty";
    Run(1);
    EXPECT_FALSE(GuideMgr::IsGuiding());
    EXPECT_EQ(Windows().UIGuildContent->ChildCount(), 0) << "the staff stay open, uncovered";
}

class NightGuideTest : public FeatureGuidesTest {
protected:
    NightGuideTest() {
        Store(SavePath::POPULARITY, "200");
        Store(SavePath::NIGHTTIME_DATA, R"({"curTime": 957})");
        LaunchAfterTheOpening();
        RecordAnalytics();
        // Failures are noted with EXPECT because ASSERT returns from its function, which a
        // constructor does not allow.
        EXPECT_TRUE(RunUntil([] { return State().isNewNight; }, 10));
        // The lesson starts only after the windows are closed, so the wait for it has to follow
        // this call.
        Windows().CloseAllUI();
        EXPECT_TRUE(RunUntil(&GuideMgr::IsGuiding, 2));
    }

    static NightTimeData& Clock() { return *Data().nightTimeData; }
};

TEST_F(NightGuideTest, TheFirstNightIsSkippedWithoutAVideo) {
    EXPECT_EQ(Follow(), 4);
    EXPECT_EQ(Clock().Phase(), NightTimeType::Dawn);
    EXPECT_THAT(Reported(), ElementsAre(1101, 1102, 1103, 1104, 11));
    ExpectTheGameUncovered();

    // A second nightfall must not bring the lesson back.
    Clock().curTime = NightTimeData::kNightfall;
    EXPECT_FALSE(RunUntil(&GuideMgr::IsGuiding, 5));
}

TEST_F(NightGuideTest, DawnMayComeWhileThePlayerHesitates) {
    Follow(3);
    // Moves the clock to the last moment of the day while the lesson stands after its third press.
    // The night window then closes by itself, and the lesson has to end without the button it
    // pointed at.
    Clock().curTime = NightTimeData::kDayLength - 1;
    ASSERT_TRUE(RunUntilGone("ChangeLightUI", 5));
    Follow();
    ExpectTheGameUncovered();
}

}  // namespace
}  // namespace game
