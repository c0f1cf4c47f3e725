/*
 * Checks the rules behind missions, dailies, milestones, achievements, assistant steps, challenges
 * and the task book on the records themselves, with no window open. A test first swaps in a small
 * table or stores a save value, then loads the game, reports progress through the hub or the book,
 * and reads the records back. Where a test steps one frame and relaunches, what follows is read
 * from the save. Tests on the game's real tables guard them against rows that no report feeds or
 * that a player cannot reach in time.
 */
#include <map>
#include <set>

#include "game/data/save/AllRecords.h"
#include "game/data/save/SavePath.h"
#include "game/data/tables/CarTables.h"
#include "game/data/tables/MissionTables.h"
#include "game/data/tables/WorkshopTables.h"
#include "game/framework/events/EventMgr.h"
#include "game/missions/MissionMgr.h"
#include "game/support/DataTest.h"

namespace game {
namespace {

using Ids = std::vector<std::string>;

class MissionHubTest : public DataTest {
protected:
    static MissionMgr& Hub() { return MissionMgr::Instance(); }
    static std::int64_t Mission(const std::string& id) {
        return Data().missionData->CurrentData(id).currentNum;
    }

    /// How often the event has been raised since this call.
    template <class T>
    const int& Raised(const Event<T>& event) {
        // Indexing starts a new event at 0. The listener adds to the same map entry, so the
        // returned reference goes on rising after the call. Asking twice for one event would add a
        // second listener and count each raise double.
        int& count = counts[event];
        EventMgr::Instance().AddListener(event, &Data(), [&count] { ++count; });
        return count;
    }

    // A map does not move its entries on insertion, so the references held by listeners and tests
    // survive a second event being added. The keys are views and do not own the event names.
    std::map<std::string_view, int> counts;
};

TEST_F(MissionHubTest, AMissionClampsWhenAddedFreezesAtItsTargetAndAnnouncesOnlyOnDisplay) {
    UseTable("MissionConfig", "id,Target\na,3\nb,3\nc,3\nd,3\ne,3\nf,3");
    LoadStartedGame();
    const int& announced = Raised(EventName::UPDATE_MISSION);

    // The display starts with the first four rows, so e, the fifth, can reach its target without
    // lighting the tip.
    Hub().AddMission("e", 5);
    Hub().AddMission("unknown");
    EXPECT_FALSE(Hub().IsMissionTips());
    EXPECT_FALSE(Data().missionData->missionCurrent.contains("unknown"));
    Hub().AddMission("a");
    // The count would go to 1 + 5 = 6 and is clamped to the target of 3. From then on it is
    // frozen: the next call, which would set it to 1, changes nothing.
    Hub().AddMission("a", 5);
    Hub().AddMission("a", 1, false);
    // With false the amount replaces the count and is not clamped, so b keeps 7 past its target of
    // 3, while c goes to 2 and then back down to 1.
    Hub().AddMission("b", 7, false);
    Hub().AddMission("c", 2, false);
    Hub().AddMission("c", 1, false);
    EXPECT_EQ(announced, 2);

    Step();
    Relaunch();
    EXPECT_EQ((std::vector{Mission("a"), Mission("b"), Mission("c"), Mission("e")}),
              (std::vector<std::int64_t>{3, 7, 1, 3}));
    EXPECT_TRUE(Hub().IsMissionTips());

    // Two claims at once bring one replacement.
    Data().missionData->Get("a");
    Data().missionData->Get("b");
    // The display holds row indices. {0, 1, 2, 3} loses the claimed 0 and 1 and gains 4. Row f,
    // index 5, is in the table to show that it still waits although a place is free.
    Data().missionData->UpdateData();
    EXPECT_EQ(Data().missionData->currShow, (std::vector{2, 3, 4}));
}

TEST_F(MissionHubTest, CurrenciesFeedTheirMissionsButLoadingAndSpendingDoNot) {
    Store(SavePath::DIAMOND, "10");
    LoadStartedGame();
    Data().EarnMoney(700);
    Data().SpendMoney(500);
    Data().SetDiamond(4);
    Data().CreditDiamond(9);
    Data().SetPopularity(11);
    // The 500 spent is not taken off again: the mission counts what was earned, not the balance of
    // the wallet.
    EXPECT_EQ(Mission("46"), 700);
    // The 10 diamonds from the save and the drop to 4 add nothing. The credit adds its 9, although
    // the wallet then holds 13.
    EXPECT_EQ(Mission("55"), 9);
    EXPECT_EQ(Mission("27"), 11);
}

TEST_F(MissionHubTest, DailiesPassTheirTargetMoveToTheFrontAndResetAtFour) {
    // One start lies before four o'clock and resets an hour later on the same date; the other lies
    // after it and resets on the next date. Together they catch a reset tied to midnight or to the
    // calendar day.
    for (const auto& [start, reset] : {std::pair{DateTime(2026, 5, 1, 3), DateTime(2026, 5, 1, 4)},
                                       std::pair{DateTime(2026, 5, 2, 5), DateTime(2026, 5, 3, 4)}}) {
        machine.application->now = start;
        Restart();
        LoadStartedGame();
        const DailyData& dailies = *Data().dailyData;
        // The first 2 is still short of the target. The second brings the count to 4, which lights
        // the tip and moves the row ahead of the others, whose own order stays as it was.
        Hub().AddDaily("3", 2);
        EXPECT_FALSE(Hub().IsDailyTips());
        Hub().AddDaily("3", 2);
        EXPECT_EQ(dailies.dailyCurrent.at("3")->currentNum, 4);
        EXPECT_EQ(dailies.currShowId, (Ids{"3", "1", "2", "4", "5"}));
        EXPECT_TRUE(Hub().IsDailyTips());

        // The clock is put one second short of the reset, so the check must still refuse. Running
        // two seconds carries it past, and the next check resets the counts and the order and
        // returns true.
        machine.application->now = reset.AddSeconds(-1);
        Step();
        EXPECT_FALSE(Hub().UpdateDailyMissionData());
        Run(2);
        EXPECT_TRUE(Hub().UpdateDailyMissionData());
        EXPECT_FALSE(Hub().IsDailyTips());
        EXPECT_EQ(dailies.currShowId, (Ids{"1", "2", "3", "4", "5"}));
    }
}

TEST_F(MissionHubTest, MilestonesCountAheadButAreClaimedInOrder) {
    UseTable("MilepostConfig", "id,Target\n1,2\n5,3");
    LoadStartedGame();
    MilepostData& milestones = *Data().milepostData;
    const int& announced = Raised(EventName::MILEPOST_COMPLETE);

    // Row 5 is well past its target of 3, but row 1 is the current milestone, so nothing can be
    // claimed yet. The count is kept for later.
    Hub().AddMilepost("5", 9);
    EXPECT_FALSE(milestones.IsTips());
    Hub().AddMilepost("1", 2);
    EXPECT_EQ(announced, 1);
    // Claiming row 1 makes row 5 current. As that one was reached ahead, the tip lights again with
    // no further report.
    EXPECT_TRUE(milestones.Get());
    EXPECT_TRUE(milestones.IsTips());
    // False here means that no milestone follows, not that the claim failed: the tip goes out, and
    // the index stays on the last row instead of running past the end.
    EXPECT_FALSE(milestones.Get());
    EXPECT_FALSE(milestones.IsTips());
    EXPECT_EQ(milestones.currIndex, 1);
}

TEST_F(MissionHubTest, TheEveryCarAchievementCountsTheBookAndItsUnlockIsSaved) {
    UseTable("AchievementConfig", "id,Target\n16,1");
    LoadStartedGame();
    const int& announced = Raised(EventName::ACHIEVEMENT_COMPLETE);
    // The table's target of 1 is not what counts for this row. One report short of the handbook's
    // length announces nothing, and the next report completes it.
    Hub().AddAchievement("16", GameConfigDataBase::GetLength<CarHandbookConfig>() - 1);
    EXPECT_EQ(announced, 0);
    Hub().AddAchievement("16");
    EXPECT_EQ(announced, 1);

    Step();
    Relaunch();
    EXPECT_TRUE(Data().achieveMentData->HasAchieveTips());
    Data().achieveMentData->Get("16");
    EXPECT_FALSE(Data().achieveMentData->HasAchieveTips());
    // A claimed achievement stays in the list; the claim takes away the tip alone.
    EXPECT_EQ(Data().achieveMentData->GetList(), Ids{"16"});
}

TEST_F(MissionHubTest, OnlyTheCurrentAssistantStepAndReachedChallengesAreAnnounced) {
    UseTable("TaskAssistantConfig", "id,Target\n7,5\n33,5");
    UseTable("TiaozhanRewardConfig", "id,Target,Type\na,5,1\nb,2,1\nc,1,2");
    LoadStartedGame();
    const int& steps = Raised(EventName::UPDATE_ASSISTANT_PROGRESS);
    const int& challenges = Raised(EventName::TASKREWARD_TIPS_IN_HOME);

    Hub().HonorMission(5);
    Hub().AddAssistant("7", 2, false);
    Hub().AddAssistant("7", 2, false);
    // Reporting the same 2 a second time must not raise the event again.
    EXPECT_EQ(steps, 1);

    // Row a goes from 3 to 7 and is capped at 5. Row b, with a target of 2, is reached by the
    // first 3 and stays there. That makes one announcement each, and the last report adds none.
    // Row c is of another type, so it gets no record.
    for (const int amount : {3, 4, 1}) Hub().TaskRewardTiaoZhan("1", amount);
    const MissionCells& cells = Data().taskRewardData->tiaozhanData;
    EXPECT_EQ(cells.at("a")->currentNum, 5);
    EXPECT_EQ(cells.at("b")->currentNum, 3) << "the first report is not capped";
    EXPECT_FALSE(cells.contains("c"));
    EXPECT_EQ(challenges, 2);
}

/// The ids of a table, in its order.
template <class Row>
Ids IdsOf() {
    Ids ids;
    for (const Row* row : GameConfigDataBase::GetConfigDatas<Row>()) ids.push_back(row->id);
    return ids;
}

TEST_F(MissionHubTest, EveryRowIsFedByTheGameAndPaysOneCurrency) {
    LoadStartedGame();
    // What the game reports to, by the hub's counters.
    const std::set<std::string> missions{"1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "10", "13", "14",
                                         "15", "16", "17", "18", "19", "21", "23", "24", "25", "26", "27",
                                         "30", "33", "34", "36", "37", "38", "39", "40", "41", "42", "44",
                                         "45", "46", "47", "48", "49", "50", "51", "52", "53", "54", "55",
                                         "56", "57", "63", "64", "65", "66", "67", "68"};
    const std::set<std::string> achievements{"9", "10", "11", "12", "13", "14", "15", "16", "17", "25"};

    for (const auto* row : GameConfigDataBase::GetConfigDatas<MissionConfig>()) {
        // The check runs one way: a row whose id is not in the set fails, but an id in the set
        // without a row passes. Before an id is added here, the game must report to it, or players
        // get a mission that never moves.
        EXPECT_TRUE(missions.contains(row->id)) << row->id;
        // Comparing the two conditions for inequality demands exactly one of them: a row that pays
        // both currencies fails, and so does a row that pays neither.
        EXPECT_NE(row->GetMoeny > 0, row->GetDiamoend > 0) << row->id;
    }
    for (const auto* row : GameConfigDataBase::GetConfigDatas<AchievementConfig>()) {
        EXPECT_TRUE(achievements.contains(row->id)) << row->id;
    }
    // Reached in one frame of a race.
    EXPECT_EQ(GameConfigDataBase::Require<AchievementConfig>("17").Target, 1);

    EXPECT_EQ(IdsOf<DailyConfig>(), (Ids{"1", "2", "3", "4", "5"}));
    for (const auto* row : GameConfigDataBase::GetConfigDatas<DailyConfig>()) {
        EXPECT_NE(row->RewardMoney > 0, row->RewardDemoend > 0) << row->id;
    }
    // The last counts the claims of the four others.
    EXPECT_LE(GameConfigDataBase::Require<DailyConfig>("5").Target, 4);

    // Table order is the order in which milestones become current and are claimed, so it is pinned
    // here although the ids are not ascending.
    EXPECT_EQ(IdsOf<MilepostConfig>(), (Ids{"1", "5", "3", "7", "2", "8"}));
    for (const auto* row : GameConfigDataBase::GetConfigDatas<MilepostConfig>()) {
        EXPECT_NE(row->GetMoeny > 0, row->GetDiamoend > 0) << row->id;
    }
    // Without this an empty table would pass, since the loop below would have nothing to check.
    ASSERT_FALSE(IdsOf<TaskAssistantConfig>().empty());
    for (const auto* row : GameConfigDataBase::GetConfigDatas<TaskAssistantConfig>()) {
        EXPECT_THAT(row->Map, testing::Contains(3)) << row->id;
    }

    EXPECT_EQ(IdsOf<LoginConfig>(), (Ids{"1", "2", "3", "4", "5", "6", "7"}));
    for (const auto* row : GameConfigDataBase::GetConfigDatas<LoginConfig>()) {
        constexpr int kCar = 3;
        // For this type the reward number is a car id, and the car must be in both tables. Other
        // types use the number as an amount, so they are left out.
        if (row->RewardType == kCar) {
            EXPECT_TRUE(GameConfigDataBase::GetConfigData<AutoGuideConfig>(row->RewardNum)) << row->id;
            EXPECT_TRUE(GameConfigDataBase::GetConfigData<CarHandbookConfig>(row->RewardNum)) << row->id;
        }
    }
}

class ScheduleBookTest : public DataTest {
protected:
    static TaskScheduleData& Book() { return *Data().taskScheduleData; }
    // GetList does more than read: it opens tasks that have become due and refreshes their
    // finished state, so calling this moves the book forward.
    static Ids Listed() {
        Ids ids;
        for (const auto& task : Book().GetList()) ids.push_back(task->id);
        return ids;
    }
    void UseTasks(const std::string& rows) {
        UseTable("TaskScheduleConfig", "id,Type,X,Y,T,Condition,NeedLevel\n" + rows);
    }
};

TEST_F(ScheduleBookTest, NothingOpensDuringTheOpeningTutorial) {
    // A plain load leaves the opening tutorial unfinished, unlike LoadStartedGame in the other
    // tests.
    Load();
    EXPECT_TRUE(Listed().empty());
    EXPECT_EQ(Book().GetCompleteTaskCoun(), 0);
}

TEST_F(ScheduleBookTest, TasksOpenByLevelAndFinishedPrerequisitesWhileFewerThanThreeAreUnclaimed) {
    // The rows cover a kind given by name and by number, one and two prerequisites, and a level
    // far above a new player's.
    UseTasks("a,qichefuwu,1,,,,1\nb,3,2,,,,1\nc,shouqian,1,,,a,1\nd,shouqian,1,,,a|b,1\ne,shouqian,1,,,,50");
    LoadStartedGame();
    EXPECT_EQ(Listed(), (Ids{"a", "b"}));
    EXPECT_FALSE(Book().GetReward("a"));

    Book().CheckFinish(TASK_TYPE::qichefuwu);
    // Finishing a is enough to open c; it need not be claimed first. But a finished task holds its
    // place until then, so the list is now at its limit of three.
    EXPECT_EQ(Listed(), (Ids{"a", "b", "c"}));
    Book().CheckFinish(TASK_TYPE::qichefuwu);
    EXPECT_EQ(Listed(), (Ids{"a", "b", "c"}));

    EXPECT_TRUE(Book().GetReward("a"));
    EXPECT_FALSE(Book().GetReward("a"));
    Step();
    Relaunch();
    // The claim of a freed a place, which d takes. Row e still waits for level 50.
    EXPECT_EQ(Listed(), (Ids{"b", "c", "d"}));
}

TEST_F(ScheduleBookTest, GradesMatchBySuffixAndBadOrVanishedRowsAreHarmless) {
    // Row bad has a goal that is no number, and row odd a kind that does not exist. Both are still
    // listed, and no report may make them claimable.
    UseTasks("car,huodecheliang,1,S,,,1\nbad,qichefuwu,many,,,,1\nodd,nonsense,1,,,,1");
    Store(SavePath::TASK_SCHEDULE_DATA, R"({"mDict": {"gone": {"id": "gone"}}})");
    LoadStartedGame();
    EXPECT_EQ(Listed(), (Ids{"car", "bad", "odd"}));
    // A saved task without a table row is left out of the list, but its record is kept.
    EXPECT_TRUE(Book().mDict.contains("gone"));

    Book().CheckFinish(TASK_TYPE::qichefuwu);
    // An unknown kind reads as none, so a report of none would match row odd if it were not ruled
    // out.
    Book().CheckFinish(TASK_TYPE::none);
    Book().CheckFinish(TASK_TYPE::huodecheliang, "", "A");
    for (const std::string& id : Listed()) EXPECT_FALSE(Book().CanClaim(id)) << id;
    // The row asks for S. A does not end in it, while SS does, so a better grade also fulfils the
    // task.
    Book().CheckFinish(TASK_TYPE::huodecheliang, "", "SS");
    EXPECT_TRUE(Book().CanClaim("car"));
}

TEST(ScheduleRows, AKindIsReadFromItsNameOrItsNumberAndAnythingElseReadsAsNone) {
    EXPECT_EQ(TaskScheduleData::GetTaskType("huodecheliang"), TASK_TYPE::huodecheliang);
    EXPECT_EQ(TaskScheduleData::GetTaskType(std::to_string(static_cast<int>(TASK_TYPE::huodecheliang))),
              TASK_TYPE::huodecheliang);
    // Names are matched with their case, and a number must belong to an existing kind; neither -1
    // nor 9999 does.
    for (const std::string_view other : {"", "nonsense", "Huodecheliang", "-1", "9999"})
        EXPECT_EQ(TaskScheduleData::GetTaskType(other), TASK_TYPE::none) << other;
    EXPECT_EQ(TaskScheduleData::GetServiceType("WASH"), SERVICE_TYPE::WASH);
    EXPECT_EQ(TaskScheduleData::GetServiceType("3"), SERVICE_TYPE::WASH);
    EXPECT_EQ(TaskScheduleData::GetServiceType("wash"), SERVICE_TYPE::NONE);
}

TEST_F(ScheduleBookTest, EachStateKindReadsItsOwnPartOfTheGame) {
    using enum SERVICE_TYPE;
    // New workers are appended, so the last in the list is the one just hired. A case that asks
    // for the second repair place needs one hire, since the game starts with one.
    const auto hire = [](SERVICE_TYPE kind) -> WorkerData& {
        Data().workshopData->AddWorker(kind);
        return *Data().workshopData->GetWorkerList(kind)->back();
    };
    // Each case pairs the columns Type, X, Y and T with the change that fulfils them. X and the
    // worker levels in Y count from one while the records count from zero: level 3 of worker 1 is
    // levelIndex 2 at index 0. Item levels are stored as they are, so item 2 at level 3 is
    // skillItemLv[1] = 3.
    const std::pair<std::string, std::function<void()>> cases[] = {
        {"xinjianchejian,2,,REPAIR", [&] { hire(REPAIR); }},
        {"xinjianchejian,2,,TEST", [] { Data().workshopData->unlockCarStopIndex = 2; }},
        {"yuangongshengji,1,3,REPAIR", [] { Data().workshopData->repairWorkers[0]->levelIndex = 2; }},
        {"yuangongshengji,1,3,4", [] { Data().workshopData->testingWorkLv[0] = 2; }},
        {"yuangongpinzhi,2,3,REPAIR", [&] { hire(REPAIR).skillIndex = 2; }},
        {"chejianjineng,2,3,WASH", [&] { hire(WASH).skillItemLv[1] = 3; }},
        {"zhaopaishengji,2,,", [] { Data().workshopData->indexBillBoard = 1; }},
        {"xinjianzhantai,1,,", [] { Data().carShowData->carIDs[0] = CarShowData::kEmpty; }},
        {"peijiancangku,,,", [] { Data().workshopData->partLv = 1; }},
        {"cangkushengji,2,,", [] { Data().workshopData->partLv = 2; }},
        {"yunyingzhongxin,,,", [] { Data().otherBuildData->operationCenterData.isUnlock = true; }},
        {"zhuxianrenwu,3,,",
         [] {
             Data().taskData->tasks.push_back(std::make_shared<TaskFinshInfo>(TaskFinshInfo{.TaskId = "3"}));
         }},
        {"wanjiadengji,2,,", [] { Data().SetPopularity(100); }},
        {"jiesuocanting,1,,", [] { Data().canteenData->unlockIndex = 1; }},
        {"yuangongcanting,1,2,", [&] { hire(Canteen).levelIndex = 1; }},
        {"fuwucanting,1,2,", [&] { hire(Canteen).skillIndex = 1; }},
        {"jinengcanting,1,2,", [&] { hire(Canteen).skillItemLv[0] = 2; }},
        {"jiesuojiayouzhan,1,,", [] { Data().gasStationData->unlockIndex = 1; }},
        {"yuangongjiayouzhan,1,2,", [&] { hire(Gastation).levelIndex = 1; }},
        {"fuwujiayouzhan,1,2,", [&] { hire(Gastation).skillIndex = 1; }},
        {"jinengjiayouzhan,1,2,", [&] { hire(Gastation).skillItemLv[0] = 2; }},
    };
    for (const auto& [row, reach] : cases) {
        SCOPED_TRACE(row);
        UseTasks("t," + row + ",,1");
        Restart();
        // Both the current and the committed values are emptied before the load; otherwise a
        // worker or level from the case before could finish this task too early.
        machine.saves->values = machine.saves->committed = {};
        LoadStartedGame();
        EXPECT_FALSE(Book().GetList().at(0)->finish);
        reach();
        // The state was written straight into the records with no report to the book, so the list
        // has to look it up afresh.
        EXPECT_TRUE(Book().GetList().at(0)->finish);
    }
}

/// Says what keeps a player of the row's level from its goal; empty when nothing does.
std::string Obstacle(const TaskScheduleConfig& row) {
    WorkshopData& workshop = *GameDataMgr::Instance().workshopData;
    const TASK_TYPE type = TaskScheduleData::GetTaskType(row.Type);
    if (type == TASK_TYPE::none) return "its kind is unknown";
    // This relies on the order of the enum: the workshop kinds must stay together between these
    // two. A kind outside the range is not checked and counts as reachable.
    if (type < TASK_TYPE::xinjianchejian || type > TASK_TYPE::chejianjineng) return {};

    const SERVICE_TYPE kind = TaskScheduleData::ServiceOf(row);
    const int x = std::stoi(row.X);
    workshop = {};
    // For chejianjineng X names the item, not the place, so one place is enough. For the other
    // kinds X is the number of places needed.
    while (workshop.GetUnlockCount(kind) < (type == TASK_TYPE::chejianjineng ? 1 : x)) {
        if (!workshop.NextPlace(kind) || workshop.LevelUnlockWorker2(kind) > row.NeedLevel)
            return "its place";
        if (kind == SERVICE_TYPE::TEST) {
            ++workshop.unlockCarStopIndex;
        } else {
            workshop.AddWorker(kind);
        }
    }
    if (type != TASK_TYPE::chejianjineng) return {};
    // Item levels are keyed by item and level, such as 2_3. The level must exist, be open at the
    // row's level and cost no parts.
    const SkillLvupConfigBase* level = GameDataMgr::GetSkillConfig(kind, row.X + "_" + row.Y);
    return !level || level->NeedPopularity > row.NeedLevel || level->Parts > 0 ? "its item level" : "";
}

TEST_F(ScheduleBookTest, EveryRealTaskDescendsFromTheFirstAndIsWithinReachWhenItOpens) {
    LoadStartedGame();
    EXPECT_EQ(Listed(), Ids{"1"});
    std::set<std::string> earlier;
    for (const auto* row : GameConfigDataBase::GetConfigDatas<TaskScheduleConfig>()) {
        // The prerequisite must be the id of a row further up. This rules out loops and tasks that
        // could never open, and also a condition that joins several ids.
        EXPECT_TRUE(row->id == "1" || earlier.contains(row->Condition)) << row->id;
        EXPECT_EQ(Obstacle(*row), "") << row->id;
        earlier.insert(row->id);
    }
    const int lastStage = GameConfigDataBase::GetLength<TaskScheduleProgressRewordConfig>() - 1;
    // Stages count from zero. Claiming all the tasks there are must be enough for the last stage,
    // or its reward could never be collected.
    EXPECT_TRUE(TaskScheduleData::GetCurStageReword(lastStage, static_cast<int>(earlier.size())).state);
}

}  // namespace
}  // namespace game
