/*
 * Feeds small CSV texts to the table reader and checks the rows, lookups and error messages that
 * come out, then runs the game's loading sequence over the packed tables. A table is put in place
 * before the tables are mounted, and it is read when rows are first asked for or when the sequence
 * reaches it. The loading tests step frame by frame and follow the count of finished steps, with
 * and without a clock that limits the work of a frame.
 */
#include <boost/describe.hpp>

#include "engine/assets/AssetLibrary.h"
#include "game/data/tables/CarTables.h"
#include "game/data/tables/TableReader.h"
#include "game/data/tables/UsedCarTables.h"
#include "game/data/tables/WorkshopTables.h"
#include "game/support/DataTest.h"

namespace game {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Tables = GameConfigDataBase;

// One field for each kind of cell that the tests convert; the id comes from the base. The type's
// name is also the table's name, so its text lies in "Excels/SampleRow.csv".
struct SampleRow : GameConfigDataBase {
    int count = 0;
    std::int64_t big = 0;
    float real = 0;
    bool flag = false;
    std::string text;
    std::vector<int> counts;
    std::vector<std::string> texts;
};
// Gives the reader the field names that the headings must match, letter case included: a heading
// "Count" is refused for `count`.
BOOST_DESCRIBE_STRUCT(SampleRow, (GameConfigDataBase), (count, big, real, flag, text, counts, texts))

class TablesTest : public DataTest {
protected:
    // The restart comes first because a table is read once and its rows are kept, so a second text
    // under the same name would otherwise not be seen. Mounting comes after the text is in place.
    const Rows<SampleRow>& Read(std::string_view lines) {
        Restart();
        UseTable("SampleRow", lines);
        MountTables();
        return Tables::GetConfigDatas<SampleRow>();
    }

    /// Runs the loading sequence as the game does.
    TaskHandle StartLoading() {
        MountTables();
        return Node::Create("Loader").Add<Component>().StartTask(Data().LoadConfigs());
    }
};

TEST_F(TablesTest, ConvertsCellsByTheirFieldsType) {
    const auto& rows = Read(
        "text,id,count,big,real,flag,counts,texts\n"
        " a ,1, +7 ,-9007199254740993,1.5,TRUE,\"1,,2\",\"x,,y\"\n"
        ",2,,,1.5kg,1,\"1,x,3\"");
    ASSERT_EQ(rows.size(), 2u);
    // Text keeps its spaces, while numbers drop them and accept a plus sign. The big number is
    // -(2^53 + 1), which a double cannot hold, so a detour through floating point would show.
    EXPECT_EQ(std::tie(rows[0]->text, rows[0]->count, rows[0]->big, rows[0]->real, rows[0]->flag),
              std::tuple(" a ", 7, -9007199254740993, 1.5f, true));
    // Empty parts of a list are dropped, so "1,,2" gives two items.
    EXPECT_THAT(rows[0]->counts, ElementsAre(1, 2));
    EXPECT_THAT(rows[0]->texts, ElementsAre("x", "y"));
    // An empty whole number, a real with letters behind it and a flag written as "1" become 0, 0
    // and false without an error.
    EXPECT_EQ(std::tie(rows[1]->count, rows[1]->real, rows[1]->flag), std::tuple(0, 0.0f, false));
    // From the first bad item on, the numbers are 0: in "1,x,3" the 3 is lost as well.
    EXPECT_THAT(rows[1]->counts, ElementsAre(1, 0, 0));
    // The rows own their cells, and the text, read once, is let go.
    EXPECT_EQ(world->Single<AssetLibrary>().Find("Excels/SampleRow.csv"), nullptr);
}

TEST_F(TablesTest, KeepsFileOrderAndLetsARepeatedIdReplaceItsRow) {
    std::vector<std::string> read;
    // The second 9 takes over the place of the first. Blank lines count as a row with an empty id,
    // and the second blank replaces the first, so four rows remain of six lines.
    for (const SampleRow* row : Read("id,text\n9,a\n10,b\n\n9,c\n\n2,d")) read.push_back(row->id + row->text);
    EXPECT_THAT(read, ElementsAre("9c", "10b", "", "2d"));
    EXPECT_EQ(Tables::GetConfigData<SampleRow>(9)->text, "c");
    EXPECT_EQ(Tables::GetConfigData<SampleRow>("3"), nullptr);
    // The rows have been read and the text let go, so reading the same table again is an error.
    EXPECT_THROW(Tables::ReadConfigData<SampleRow>(), TableError);

    EXPECT_THAT(Read("text\na"), testing::IsEmpty());
}

TEST_F(TablesTest, AnErrorNamesTheTableTheRowAndTheReason) {
    // Row numbers count from the top of the whole table: the heading is row 2 and the first data
    // line row 4, so "2,3x" is reported as row 5. 2147483648 is one more than an int holds, and
    // "1.0" is no whole number.
    const std::pair<const char*, const char*> cases[] = {
        {"id,count\n1,2\n2,3x", "table SampleRow, row 5: count: \"3x\""},
        {"id,count\n1,2147483648", "row 4: count"},
        {"id,count\n1,1.0", "row 4: count"},
        {"id,Count\n1,2", "row 2: there is no column \"Count\""},
        {"id,text\n1,a,b", "row 4: \"b\" is under no column"},
        {"id,text\n1,\"a", "row 4: CSV文件的格式有错误"},
    };
    for (const auto& bad : cases) {
        EXPECT_THAT([&] { Read(bad.first); }, testing::ThrowsMessage<TableError>(HasSubstr(bad.second)));
    }
}

TEST_F(TablesTest, ConstructionTimesUseTheTablesOwnKindNumbers) {
    // Index counts from 1 in the table and from 0 in the call, so place 1 of REPAIR is the row
    // with Index 2 and takes 20. NONE gives 0 although a row of Type 0 says 60.
    UseTable("WorkerUnlockConfig",
             "id,Type,Index,Time\n1,1,1,10\n2,1,2,20\n3,2,1,30\n4,3,1,40\n5,5,1,50\n6,0,1,60");
    MountTables();
    EXPECT_EQ(WorkerUnlockConfig::TimeUnlockWorker(SERVICE_TYPE::REPAIR, 1), 20);
    EXPECT_EQ(WorkerUnlockConfig::TimeUnlockWorker(SERVICE_TYPE::WASH, 0), 30);
    EXPECT_EQ(WorkerUnlockConfig::TimeUnlockWorker(SERVICE_TYPE::PAINT, 0), 40);
    EXPECT_EQ(WorkerUnlockConfig::TimeUnlockWorker(SERVICE_TYPE::NONE, 0), 0);
    EXPECT_EQ(WorkerUnlockConfig::TimeParts(), 50);
    EXPECT_EQ(WorkerUnlockConfig::TimeOperate(), 0);
}

TEST_F(TablesTest, APumpsOrASeatsConstructionIsItsRowInTableOrder) {
    // For Type 8 the Index is not used: its rows say 4, 4 and 1, yet they answer for places 0, 1
    // and 2 in the order they stand. Place 3 has no row and gives 0.
    UseTable("WorkerUnlockConfig",
             "id,Type,Index,Time\n1,8,4,10\n2,7,1,15\n3,8,4,20\n4,8,1,30\n5,1,2,40\n6,1,1,50");
    MountTables();
    EXPECT_EQ(WorkerUnlockConfig::TimeUnlockWorker(SERVICE_TYPE::Gastation, 0), 10);
    EXPECT_EQ(WorkerUnlockConfig::TimeUnlockWorker(SERVICE_TYPE::Gastation, 1), 20);
    EXPECT_EQ(WorkerUnlockConfig::TimeUnlockWorker(SERVICE_TYPE::Gastation, 2), 30);
    EXPECT_EQ(WorkerUnlockConfig::TimeUnlockWorker(SERVICE_TYPE::Gastation, 3), 0);
    EXPECT_EQ(WorkerUnlockConfig::TimeUnlockWorker(SERVICE_TYPE::Canteen, 0), 15);
    // The bays still go by the place that a row names.
    EXPECT_EQ(WorkerUnlockConfig::TimeUnlockWorker(SERVICE_TYPE::REPAIR, 0), 50);
}

TEST_F(TablesTest, ThePackedTablesLoadOneStepAFrame) {
    const TaskHandle loading = StartLoading();
    // The data already counts as loaded one step before the end. The last step takes another
    // frame, and the task itself ends in the frame after that.
    Step(28);
    EXPECT_TRUE(Data().IsLoaded());
    EXPECT_EQ(Data().configCount, GameDataMgr::configTotal - 1);
    Step();
    EXPECT_EQ(Data().configCount, GameDataMgr::configTotal);
    Step();
    EXPECT_FALSE(loading.IsRunning());
    EXPECT_EQ(machine.application->failure, "");

    EXPECT_THAT(Data().allSkills, testing::IsSupersetOf({1, 101, 201, 301}));
    EXPECT_EQ(Data().carNames.size(), Data().autoGuideConfigs.size());
    EXPECT_EQ(Data().carLevelUpConfigs.size(),
              Data().carHandbookConfigs.size() * CarLevelUpConfig::kRowsPerCar);
    // The two that only a lookup reads.
    EXPECT_NE(Tables::GetConfigData<ServiceUnlockConfig>(1), nullptr);
    EXPECT_NO_THROW(Tables::GetLength<CityRacingBattleConfig>());
}

TEST_F(TablesTest, TimedFramesTakeSeveralStepsEachInTheSameOrder) {
    const auto countsByFrame = [this](std::optional<double> stepCost) {
        Restart();
        // Without an uptime the loader cannot measure its work and does one step a frame. With
        // one, each step is made to cost `stepCost` seconds.
        machine.application->uptime = stepCost ? std::optional(0.0) : std::nullopt;
        machine.application->readingCost = stepCost.value_or(0);
        const TaskHandle loading = StartLoading();
        std::vector<int> counts{Data().configCount};  // The first frame's steps run at the start.
        // The limit ends the test with a failure, and not in an endless loop, should the loading
        // fail to finish.
        while (loading.IsRunning() && counts.size() < 100) {
            Step();
            counts.push_back(Data().configCount);
        }
        return counts;
    };
    const std::vector<int> untimed = countsByFrame(std::nullopt);
    const std::vector<int> timed = countsByFrame(0.010);  // Three steps in the share of a frame.
    EXPECT_TRUE(Data().IsLoaded());
    ASSERT_LT(timed.size() * 2, untimed.size());
    // After timed frame f, 3 * (f + 1) steps are done, which is entry f * 3 + 2 of the untimed
    // run: frame 0 matches entry 2 and frame 1 entry 5. The last timed frame may have fewer than
    // three steps left, hence the cap.
    for (std::size_t frame = 0; frame < timed.size(); ++frame)
        EXPECT_EQ(timed[frame], untimed[std::min(frame * 3 + 2, untimed.size() - 1)]) << "frame " << frame;
}

TEST_F(TablesTest, ABadTableEndsTheProgramWithItsReason) {
    // "often" is no number. The error must stop the task and reach the application as its failure
    // text, without escaping from Step.
    UseTable("WashConfig", "id,Chance\n1,often");
    const TaskHandle loading = StartLoading();
    Step(5);
    EXPECT_FALSE(loading.IsRunning());
    EXPECT_THAT(machine.application->failure, HasSubstr("table WashConfig, row 4: Chance"));
}

}  // namespace

}  // namespace game
