/*
 * Drives the milestone window and the mission panel by taps and checks what each claim pays, how
 * the lists rearrange and what survives a relaunch. Progress is reported through the mission
 * manager, the window is opened or filled again to show it, and a tap on a row's button pays and
 * updates the record. Several tests relaunch right after a claim, with no frame between, because
 * payment, claim and new display must be saved together.
 */
#include "engine/ui/Text.h"
#include "game/data/save/AllRecords.h"
#include "game/data/save/SavePath.h"
#include "game/data/tables/MissionTables.h"
#include "game/framework/windows/Window.h"
#include "game/missions/MissionMgr.h"
#include "game/missions/milepost/MilepostItemUI.h"
#include "game/missions/milepost/MilepostUI_UICtrl.h"
#include "game/missions/panel/DailyMissionItem.h"
#include "game/missions/panel/Mission_UICtrl.h"
#include "game/support/GameTest.h"

namespace game {
namespace {

using Ids = std::vector<std::string>;

class MilestonesWindowTest : public GameTest {
protected:
    static constexpr std::string_view kCells = "MilepostUI/Content/Scroll/Viewport/Content/";

    /// A started game with these milestones and an empty wallet.
    void LaunchWith(const std::string& rows) {
        UseTable("MilepostConfig", "id,Name,Target,GetMoeny,GetDiamoend\n" + rows);
        LaunchStartedGame();
        Data().SetMoney({});
    }
    MilepostUI_UICtrl& OpenWindow() {
        auto& window = MilepostUI_UICtrl::Open();
        Run(0.5f);
        return window;
    }
    // Cells are named by their index from zero, so Cell(0, "Unknown") is the mark on the first
    // milestone.
    static std::string Cell(int index, std::string_view path) {
        return fmt::format("{}{}/{}", kCells, index, path);
    }
    static MilepostData& Record() { return *Data().milepostData; }
};

TEST_F(MilestonesWindowTest, TheCurrentMilestoneIsUnknownUntilReachedAndClaimsGoInOrder) {
    LaunchWith("1,完美服务,2,100,0\n5,冠军,3,0,7\n3,成交,4,50,0");
    // Reached before it is current.
    MissionMgr::Instance().AddMilepost("5", 3);
    MilepostUI_UICtrl& window = OpenWindow();
    EXPECT_TRUE(IsShown(Cell(0, "Unknown")));
    EXPECT_FALSE(IsShown(Cell(0, "GetButton")));
    EXPECT_FALSE(IsShown(Cell(0, "Reach")));
    // The mark belongs to the current milestone alone; row 5 does not carry it, although it comes
    // later and is already reached.
    EXPECT_FALSE(IsShown(Cell(1, "Unknown")));

    MissionMgr::Instance().AddMilepost("1", 2);
    // The report came while the window was open, so it is filled again before the tap.
    window.Init();
    Tap(Cell(0, "GetButton"));
    EXPECT_EQ(Cash(), 100);
    EXPECT_EQ(Record().currIndex, 1);
    // The table holds the Chinese name, and the cell shows its translation.
    EXPECT_EQ(TextOf(Cell(0, "Show/NameText")), "Perfect service");
    EXPECT_TRUE(IsShown(Cell(0, "Show/Reward/Reward_1")));
    // A reward the row does not pay is hidden, not shown as zero.
    EXPECT_FALSE(IsShown(Cell(0, "Show/Reward/Reward_2")));
    EXPECT_TRUE(IsShown(Cell(1, "GetButton"))) << "a milestone reached ahead can be claimed at once";

    Tap(Cell(1, "GetButton"));
    EXPECT_EQ(Data().Diamond(), 7);
    EXPECT_EQ(Cash(), 100);
    EXPECT_FALSE(IsShown(Cell(1, "Show/Reward/Reward_1")));
    // The third milestone is now current and has no progress, so it is unknown and has no button.
    EXPECT_TRUE(IsShown(Cell(2, "Unknown")));
    EXPECT_FALSE(IsShown(Cell(2, "GetButton")));
    Shot("milestones");
    EXPECT_FALSE(Record().IsTips());
}

TEST_F(MilestonesWindowTest, TheLastClaimPaysOnceAndItsButtonGoesWithTheSameCount) {
    LaunchWith("1,完美服务,1,100,0\n5,冠军,1,200,0");
    MissionMgr::Instance().AddMilepost("1");
    MissionMgr::Instance().AddMilepost("5");
    OpenWindow();
    Tap(Cell(0, "GetButton"));
    Tap(Cell(1, "GetButton"));
    EXPECT_EQ(Cash(), 300);
    // There is no third row to move on to, so the index is 1 both before and after the last claim.
    // Whether the row was claimed has to be read from isGet, and a button that went by the index
    // would stay.
    EXPECT_EQ(Record().currIndex, 1);
    EXPECT_FALSE(IsShown(Cell(1, "GetButton")));
    EXPECT_FALSE(IsShown(std::string(kCells) + "2"));

    // Even a press that reaches the cell's handler pays nothing more.
    Find(std::string(kCells) + "1").Get<MilepostItemUI>()->OnGet();
    EXPECT_EQ(Cash(), 300);
    Step();
    Launch();
    EXPECT_EQ(Cash(), 300);
    EXPECT_TRUE(Record().CurrentData("5").isGet);
    EXPECT_FALSE(Record().IsTips());
}

class MissionPanelTest : public GameTest {
protected:
    static constexpr std::string_view kMainRows = "MissionUI/Content/MissionScroll/Viewport/Content";
    static constexpr std::string_view kDailyRows = "MissionUI/Content/DailyScroll/Viewport/Content";

    Mission_UICtrl& OpenPanel() {
        auto& panel = Mission_UICtrl::Open();
        Run(0.5f);
        return panel;
    }
    /// The ids of the rows that show, in order.
    static Ids RowsOf(std::string_view list) {
        Ids ids;
        // Claimed rows are folded away but remain as children, so inactive ones are skipped.
        for (const Ref<Node>& row : Find(list).Children()) {
            if (row->IsActive()) ids.push_back(row->Get<DailyMissionItem>()->ItemData().id);
        }
        return ids;
    }
    static Node& RowOf(std::string_view list, const std::string& id) {
        for (const Ref<Node>& row : Find(list).Children()) {
            if (row->IsActive() && row->Get<DailyMissionItem>()->ItemData().id == id) return *row;
        }
        // Throwing stops the test with the missing id instead of handing back a reference to
        // nothing.
        throw std::out_of_range("no row of " + id);
    }
    /// Taps its claim button, and lets the row fold away.
    void Claim(std::string_view list, const std::string& id) {
        hand.TapAt(hand.Reach(RowOf(list, id).At("GetButton")));
        Run(0.5f);
    }
    static MissionData& Missions() { return *Data().missionData; }
    static DailyData& Dailies() { return *Data().dailyData; }
};

TEST_F(MissionPanelTest, AMainClaimPaysOneCurrencyCountsAndRefillsTheDisplayBeforeItIsSaved) {
    UseTable(
        "MissionConfig",
        "id,Name,Des,Target,GetMoeny,GetDiamoend\n"
        "a,宾至如归,服务10位顾客,1,100,0\nb,宾至如归,服务10位顾客,1,0,5\nc,宾至如归,服务10位顾客,1,100,0\n"
        "d,宾至如归,服务10位顾客,1,100,0\ne,宾至如归,服务10位顾客,1,0,3");
    LaunchStartedGame();
    Data().SetMoney({});
    // Row b is on display and can be claimed. Row e is fifth, so it is reached but must wait for a
    // free place.
    MissionMgr::Instance().AddMissions({"b", "e"});
    OpenPanel();
    // The panel opens on the dailies, so the main missions need a press on their tab first.
    Tap("MissionUI/Content/MissionBtn/Button");
    Run(0.5f);
    EXPECT_EQ(RowsOf(kMainRows), (Ids{"a", "b", "c", "d"}));
    EXPECT_TRUE(IsShown("Content/MissionBtn/Select/Image"));
    Shot("mission-panel-main");

    Claim(kMainRows, "b");
    EXPECT_EQ(Data().Diamond(), 5);
    EXPECT_EQ(Cash(), 0);
    // Row e takes the free place at the end. It was reached beforehand, so it can be claimed at
    // once.
    EXPECT_EQ(RowsOf(kMainRows), (Ids{"a", "c", "d", "e"}));
    EXPECT_EQ(TextOf("MissionScroll/Progress/Text"), "Missions done: 1/5");
    // What the claim changed is lasting together, as of its frame.
    Launch();
    EXPECT_EQ(Missions().completeCount, 1);
    // Indices of a, c, d and e; the missing 1 is the claimed b.
    EXPECT_EQ(Missions().currShow, (std::vector{0, 2, 3, 4}));
    EXPECT_EQ(Data().Diamond(), 5);

    MissionMgr::Instance().AddMissions({"a", "c", "d"});
    OpenPanel();
    Tap("MissionUI/Content/MissionBtn/Button");
    Run(0.5f);
    for (const char* id : {"e", "a", "c", "d"}) Claim(kMainRows, id);
    // Rows a, c and d pay 100 each, and e adds 3 diamonds to the 5 from b.
    EXPECT_EQ(Cash(), 300);
    EXPECT_EQ(Data().Diamond(), 8);
    EXPECT_TRUE(RowsOf(kMainRows).empty());
    EXPECT_TRUE(IsShown("MissionScroll/CompleteTipsText"));
    Shot("mission-panel-done");
    // The mark on the tab was lit while a claim was waiting and goes out with the last one.
    EXPECT_FALSE(IsShown("Content/MissionBtn/Select/Image"));
    EXPECT_EQ(TextOf("MissionScroll/Progress/Text"), "Missions done: 5/5");
}

TEST_F(MissionPanelTest, DailyClaimsCountForTheLastWhichComesFirstOnceItWaits) {
    LaunchStartedGame();
    // A report of 10 is more than any of the four needs. The fifth gets none, as it counts the
    // claims of the others.
    for (const char* id : {"1", "2", "3", "4"}) MissionMgr::Instance().AddDaily(id, 10);
    OpenPanel();
    Run(0.5f);
    // The wallet is not emptied here, so amounts are compared with this starting value.
    const std::int64_t diamonds = Data().Diamond();
    Claim(kDailyRows, "1");
    EXPECT_EQ(Data().Diamond(), diamonds + 5);
    EXPECT_EQ(RowsOf(kDailyRows).back(), "1");
    EXPECT_EQ(RowOf(kDailyRows, "5").At<Text>("Progress/Text").text, "1/4");
    Shot("mission-panel-daily");

    for (const char* id : {"2", "3"}) Claim(kDailyRows, id);
    // A reached row comes first, then those still running, then the claimed ones: 4 waits for its
    // claim, 5 stands at 3 of 4, and 1 to 3 are done.
    EXPECT_EQ(Dailies().currShowId, (Ids{"4", "5", "1", "2", "3"}));
    Claim(kDailyRows, "4");
    // The fourth claim completes row 5, which moves to the front while 4 joins the claimed rows.
    EXPECT_EQ(Dailies().currShowId, (Ids{"5", "1", "2", "3", "4"}));
    EXPECT_TRUE(IsShown("Content/DailyBtn/Select/Image"));
    Claim(kDailyRows, "5");
    EXPECT_EQ(Data().Diamond(), diamonds + 40);
    EXPECT_FALSE(IsShown("Content/DailyBtn/Select/Image"));

    // Lasting as of the claim's frame, and nothing pays twice.
    Launch();
    EXPECT_EQ(Data().Diamond(), diamonds + 40);
    EXPECT_EQ(Dailies().currShowId, (Ids{"1", "2", "3", "4", "5"}));
    EXPECT_TRUE(Dailies().CurrentData("5").isGet);
}

TEST_F(MissionPanelTest, OpeningOnANewDayResetsTheDailiesFirst) {
    machine.application->now = DateTime(2026, 5, 1, 23);
    LaunchStartedGame();
    MissionMgr::Instance().AddDaily("1", 3);
    int announced = 0;
    EventMgr::Instance().AddListener(EventName::UPDATE_MISSION_DATA, &Data(), [&announced] { ++announced; });
    OpenPanel().Close();
    // Within the same day, opening the panel must not reset anything, so the event stays silent.
    EXPECT_EQ(announced, 0);
    // The first window has to be gone, so that the next opening is a real one that runs the check
    // again.
    ASSERT_TRUE(RunUntilGone("MissionUI"));

    // Four o'clock is the exact moment of the reset, so the boundary itself already counts as the
    // new day.
    machine.application->now = DateTime(2026, 5, 2, 4);
    Step();
    OpenPanel();
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(Dailies().CurrentData("1").currentNum, 0);
    // The row shows the cleared count, so the reset has to come before the rows are filled.
    EXPECT_EQ(RowOf(kDailyRows, "1").At<Text>("Progress/Text").text, "0/3");
}

}  // namespace
}  // namespace game
