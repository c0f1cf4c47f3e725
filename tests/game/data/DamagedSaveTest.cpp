/*
 * Damages a stored save in many ways, relaunches the game on it and checks which of three things
 * follows: the save is taken, the last good copy takes its place, or a new game starts. The
 * fixture builds one sound save and keeps a snapshot of it, to which Reset returns the store
 * between cases. The store outlives each relaunch, so a test can read afterwards why a save was
 * refused and what the good copy holds. Diamonds tell the saves apart: the sound save has 77, and
 * a test stores another number to see which save was loaded.
 */
#include <regex>

#include "engine/core/Random.h"
#include "game/data/save/AllRecords.h"
#include "game/data/save/RecordChecks.h"
#include "game/data/save/SaveUtil.h"
#include "game/data/tables/MissionTables.h"
#include "game/support/DataTest.h"

namespace game {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Keeps a last good copy, as the store with a file does.
struct RecoveringStore : MemoryStore {
    void KeepAsLastGood() override { goodCopy = committed; }
    void SetAsideAsDamaged(std::string_view reason) override {
        reasons.emplace_back(reason);
        // The exchange leaves the good copy empty, so a second refusal in a row puts an empty
        // store in place and the game starts anew instead of trying the same copy for ever.
        values = committed = std::exchange(goodCopy, {});
    }

    Values goodCopy;
    std::vector<std::string> reasons;
};

class DamagedSaveTest : public DataTest {
protected:
    /// Makes a save with all 31 sections, the list of them, and something in most lists, and its good copy.
    DamagedSaveTest() {
        machine.saves = store;
        Restart();
        UseTable("UseCarTaskConfig", "id,stage\n1,1");
        Store(SavePath::DIAMOND, "77");
        Store(SavePath::PLAYER_DATA, R"({"usedCarVIPTask": [{"config": "1"}]})");
        Store(SavePath::TASK_DATA, R"({"tasks": [{"carId": 1}]})");
        Store(SavePath::AUTOMARKET, R"({"recycleCarDatas": [{}]})");
        LoadStartedGame();

        GameDataMgr& data = Data();
        // Puts one service into the first stop when the parking state is copied for a save, so
        // that this list is not empty in the snapshot either.
        data.copyWorkspaceStates = {
            kNoOwner, [] { Data().spaceParking->stop[0].serviceDatas = {std::make_shared<ServiceData>()}; }};
        data.SaveBillBoardData();
        SaveUtil::SaveData(SavePath::LOGIN_DATA, *data.loginData);
        SaveUtil::SaveData(SavePath::DAILY_DATA, *data.dailyData);
        SaveUtil::SaveData(SavePath::MISSION_DATA, *data.missionData);
        SaveUtil::SaveData(SavePath::MILEPOST_DATA, *data.milepostData);
        SaveUtil::SaveData(SavePath::ACHIEVEMENT_DATA, *data.achieveMentData);
        SaveUtil::SaveData(SavePath::ASSISTANT_DATA, *data.assistantData);
        SaveUtil::SaveData(SavePath::LUCKY_DATA, LuckyData());
        Step();
        // Taken after the step, so that the snapshot has the sections saved just above; taken
        // earlier it would fall short of the 32 entries that the first test counts.
        sound = store->committed;
    }

    // Needed before each case of a loop, because a refusal replaces the stored values and a load
    // can replace the good copy.
    void Reset() {
        store->values = store->committed = store->goodCopy = sound;
        store->reasons.clear();
    }

    // Both maps lose the section, so that it is gone from the running values as well as from what
    // was committed.
    void Erase(std::string_view section) {
        store->values.erase(SaveUtil::KeyOf(section));
        store->committed.erase(SaveUtil::KeyOf(section));
    }

    std::shared_ptr<RecoveringStore> store = std::make_shared<RecoveringStore>();
    MemoryStore::Values sound;
};

TEST_F(DamagedSaveTest, ASoundSaveLoadsBecomesTheGoodCopyAndIsWrittenBackUnchanged) {
    EXPECT_EQ(sound.size(), 32u);
    Relaunch();
    EXPECT_THAT(store->reasons, testing::IsEmpty());
    EXPECT_EQ(store->goodCopy, sound);
    Data().SaveGame();
    EXPECT_EQ(store->values, sound);
}

TEST_F(DamagedSaveTest, ASectionThatDoesNotFitIsSetAsideAndPlayGoesOnFromTheCopy) {
    // Each case holds the section, the text to store in it and a piece of the reason that must be
    // given for the refusal.
    const std::tuple<std::string_view, const char*, const char*> cases[] = {
        {SavePath::MONEY, "[5, 1000]", "groups"},
        {SavePath::MONEY, "[]", "amount"},
        {SavePath::POPULARITY, "-1", "whole number"},
        {SavePath::PLAYER_DATA, R"({"isSound": 1})", "isSound"},
        {SavePath::PLAYER_DATA, R"({"guideData": {"guideTYPEs": [99]}})", "guideTYPEs"},
        {SavePath::PLAYER_DATA, R"({"usedCarVIPTask": [{"config": "gone"}]})", "no such row"},
        {SavePath::WORKSHOP, R"({"repairWorkers": []})", "repairWorkers"},
        {SavePath::WORKSHOP, R"({"repairWorkers": [null]})", "repairWorkers"},
        {SavePath::WORKSHOP, R"({"repairWorkers": [{"index": 2, "levelIndex": 9999}]})", "levelIndex"},
        {SavePath::WORKSHOP, R"({"repairWorkers": [{"index": 2, "skillItemLv": [1]}]})", "skillItemLv"},
        {SavePath::SPACEPARKING, R"({"wash": [{}]})", "wash"},
        {SavePath::CARSHOW_DATA, R"({"carIDs": [0, 0]})", "carIDs"},
        {SavePath::MISSION_DATA, R"({"currShow": [9999]})", "currShow"},
        {SavePath::LUCKY_DATA, R"({"chanceNum": -1})", "chanceNum"},
        {SavePath::ASSISTANT_DATA, R"({"currIndex": -1})", "currIndex"},
        {SavePath::DIAMOND, "-5", "count"},
        {SavePath::CAR_PART, "-100", "count"},
        {SavePath::POPULARITY, "18446744073709551615", "level table"},
        {SavePath::WORKSHOP, R"({"repairWorkers": [{"index": 2, "currentMoney": -818885}]})", "currentMoney"},
        {SavePath::WORKSHOP, R"({"repairWorkers": [{"index": 2, "buildingExp": -1}]})", "buildingExp"},
        {SavePath::CANTEEN_DATA, R"({"spaceMoney": [0, -1, 0, 0]})", "spaceMoney"},
        {SavePath::OTHERBUILD_DATA, R"({"usedCarMarketData": {"money": -1}})", "money"},
        {SavePath::SECTIONS, R"({"x": 1})", "SECTIONS"},
    };
    for (const auto& [section, patch, reason] : cases) {
        SCOPED_TRACE(patch);
        Reset();
        // The damaged save says 78 and the copy 77, so reading 77 after the relaunch proves that
        // the whole save was replaced and not just the bad section. It is stored before the patch,
        // as some patches damage this very section.
        Store(SavePath::DIAMOND, "78");
        Store(section, patch);
        Relaunch();
        // Exactly one reason means that the copy itself then loaded without a refusal.
        EXPECT_THAT(store->reasons,
                    ElementsAre(AllOf(testing::StartsWith(std::string(section)), HasSubstr(reason))));
        EXPECT_EQ(Data().Diamond(), 77);
    }
}

TEST_F(DamagedSaveTest, ASectionThatAnEarlierSaveHadIsMissedAndPlayGoesOnFromTheCopy) {
    for (const std::string_view section : {SavePath::WORKSHOP, SavePath::PLAYER_DATA, SavePath::MONEY}) {
        SCOPED_TRACE(section);
        Reset();
        Store(SavePath::DIAMOND, "78");
        Erase(section);
        // The section is still named in the stored list of sections, which is how its absence can
        // be told from a section that was never saved.
        EXPECT_THAT(FindSaveDamage(), testing::Optional(HasSubstr("missing")));
        Relaunch();
        EXPECT_THAT(store->reasons,
                    ElementsAre(AllOf(testing::StartsWith(std::string(section)), HasSubstr("missing"))));
        EXPECT_EQ(Data().Diamond(), 77);
        // The refusal emptied the good copy, so it is equal to the snapshot again only because
        // loading it made it the good copy once more.
        EXPECT_EQ(store->goodCopy, sound);
        EXPECT_TRUE(Data().playerData->guideData.isStart);
    }
}

TEST_F(DamagedSaveTest, ASectionThatNoEarlierSaveHadStartsFromItsDefault) {
    // As a section that a newer game adds is missing from a save of an older one.
    Erase(SavePath::LUCKY_DATA);
    const std::string listed = sound.at(SaveUtil::KeyOf(SavePath::SECTIONS));
    // Takes the name out of the list too, or the load would report the section as missing. The
    // pattern includes the comma, so it matches only while the name is not the last in the list.
    Store(SavePath::SECTIONS, std::regex_replace(listed, std::regex(R"("LUCKY_DATA",\s*)"), ""));
    Relaunch();
    EXPECT_THAT(store->reasons, testing::IsEmpty());

    // A save from before the list is taken as it is, and listed from then on.
    Reset();
    Erase(SavePath::SECTIONS);
    Relaunch();
    EXPECT_THAT(store->reasons, testing::IsEmpty());
    EXPECT_EQ(store->Read(SaveUtil::KeyOf(SavePath::SECTIONS)),
              sound.at(SaveUtil::KeyOf(SavePath::SECTIONS)));
}

TEST_F(DamagedSaveTest, WhatPlayCanStoreAtTheEdgeOfATableIsNoDamage) {
    const std::size_t lastCarId = Data().autoGuideConfigs.size();
    // Doubled braces are how fmt writes a single one: for 5 cars the text is {"recycleCarDatas":
    // [{"carIndex": 5}]}.
    Store(SavePath::AUTOMARKET, fmt::format(R"({{"recycleCarDatas": [{{"carIndex": {}}}]}})", lastCarId));
    Store(SavePath::TASK_DATA, R"({"tasks": [{"carId": 0}]})");
    Store(SavePath::LUCKY_DATA, R"({"chanceNum": 99})");
    // The setter caps the number by the level table before it is saved, whereas the same number
    // written straight into the store is refused in the cases above.
    Data().SetPopularity(std::numeric_limits<std::uint64_t>::max());
    Step();
    Relaunch();
    EXPECT_THAT(store->reasons, testing::IsEmpty());
}

TEST_F(DamagedSaveTest, AnAssistantStepPastATableThatLostRowsLoadsAsEveryStepDone) {
    const int steps = GameConfigDataBase::GetLength<TaskAssistantConfig>();
    Store(SavePath::DIAMOND, "78");
    // The index is two past the end: with 10 rows, 12 is stored and 10 is loaded, where CurrentRow
    // has no row to give. A negative index is refused instead.
    Store(SavePath::ASSISTANT_DATA,
          fmt::format(R"({{"currIndex": {}, "missionCurrent": {{"gone": {{"isGet": true}}}}}})", steps + 2));
    Relaunch();
    EXPECT_THAT(store->reasons, testing::IsEmpty());
    // 78 shows that this save was loaded and not the copy.
    EXPECT_EQ(Data().Diamond(), 78);
    const AssistantData& assistant = *Data().assistantData;
    EXPECT_EQ(assistant.currIndex, steps);
    EXPECT_EQ(assistant.CurrentRow(), nullptr);
    EXPECT_TRUE(assistant.missionCurrent.contains("gone"));
}

TEST_F(DamagedSaveTest, WithTheCopyDamagedTooNothingOfEitherIsKept) {
    Store(SavePath::SHOP_DATA, "[]");
    // The copy now has the same fault, so the load refuses the save, then the copy, and goes on
    // with an empty store.
    store->goodCopy = store->committed;
    Relaunch();
    EXPECT_EQ(store->reasons.size(), 2u);
    EXPECT_FALSE(Data().playerData->guideData.isStart);
    EXPECT_THAT(Data().taskData->tasks, testing::IsEmpty());
}

TEST_F(DamagedSaveTest, PlayRefreshesTheGoodCopyEveryFewMinutesFromASoundSaveOnly) {
    const std::string diamond = SaveUtil::KeyOf(SavePath::DIAMOND);
    Data().SetDiamond(90);
    Step();
    // The step has saved 90, but the copy still has the value of the load until five minutes have
    // passed.
    EXPECT_EQ(store->goodCopy.at(diamond), "77");
    machine.application->now = machine.application->now + TimeSpan::FromMinutes(5);
    Step();
    EXPECT_EQ(store->goodCopy.at(diamond), "90");

    // A section that the next load would refuse: the copy stays as it was, and the fault is reported.
    store->Write(SaveUtil::KeyOf(SavePath::LUCKY_DATA), R"({"chanceNum": -1})");
    Data().SetDiamond(91);
    machine.application->now = machine.application->now + TimeSpan::FromMinutes(5);
    Step();
    EXPECT_EQ(store->goodCopy.at(diamond), "90");
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("would refuse")));
}

/// Whatever a section holds, the load ends in a game whose own save is sound.
TEST_F(DamagedSaveTest, RandomDamageIsEitherHarmlessOrSetAside) {
    const std::string junk[] = {"-1",
                                "9999",
                                "1e99",
                                "null",
                                "[]",
                                "{}",
                                "\"x\"",
                                "true",
                                "18446744073709551615",
                                "-9223372036854775808",
                                ""};
    // Finds values but not keys: a string counts only before a comma or closing bracket, and a key
    // is followed by a colon. In {"a": 12, "b": [1, 2]} it finds 12 and [1, 2], the innermost
    // array being taken as one value.
    const std::regex value(R"(-?\d+(?=[,\]}]|$)|true|false|\[[^\[\]]*\]|"[^"]*"(?=[,\]}]))");
    RandomSource random(3);
    int refused = 0;
    constexpr int kRounds = 150;
    for (int round = 0; round < kRounds; ++round) {
        Reset();
        // Goes through the entries in turn, so 150 rounds over 32 of them damage each at least
        // four times, the list of sections included.
        auto& [key, text] = *std::next(store->committed.begin(), round % std::ssize(sound));
        const std::vector<std::smatch> values(std::sregex_iterator(text.begin(), text.end(), value), {});
        if (values.empty() || random.Range(0, 8) == 0) {
            // Range leaves out its upper bound, so a text of 40 characters keeps between 0 and 39
            // and is always cut short.
            text.resize(random.Range(0, static_cast<int>(text.size())));
        } else {
            const std::smatch& victim = values[random.Range(0, static_cast<int>(values.size()))];
            // The matches hold iterators into this text, so none of them may be used after the
            // replacement.
            text.replace(victim.position(), victim.length(),
                         junk[random.Range(0, static_cast<int>(std::size(junk)))]);
        }
        SCOPED_TRACE(key + " = " + text);
        store->values = store->committed;

        Relaunch();
        // The good copy is sound in each round, so a second refusal would mean that the loader
        // rejects a sound save.
        ASSERT_LE(store->reasons.size(), 1u);
        if (!store->reasons.empty()) {
            ++refused;
            continue;
        }
        // The damage was accepted, so the game now plays on and saves; its own save must then load
        // without a refusal.
        Data().SetOfflineIncome(OfflineIncome::Settled);
        Data().EarnMoney(1);
        Step();
        Relaunch();
        ASSERT_THAT(store->reasons, testing::IsEmpty());
    }
    // Both outcomes have to occur, or the rounds would pass with a loader that accepts everything
    // or refuses everything.
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, kRounds);
}

}  // namespace

}  // namespace game
