/*
 * Drives the game's data through simulated frames and compares what the test machine's save store
 * has committed with what the data holds. A test changes the data or asks for a save, then calls
 * Step, because the commit comes at the end of a frame; Relaunch then shows what a restart would
 * bring back. Values placed with Store must be there before the load that is to read them. The
 * clock belongs to the machine as well, so absences and a clock turned back are played by moving
 * it. The helper that alters a JSON value in one place at a time feeds the check that the full
 * save notices changes in its sections by itself.
 */
#include <regex>
#include <set>

#include "game/data/save/AllRecords.h"
#include "game/data/save/SaveUtil.h"
#include "game/support/DataTest.h"

namespace game {

namespace {

using GameUtils::NumToList;
using testing::ElementsAre;

/// A path with its numbers, which count items or name entries, as "#".
std::string FieldOf(const std::string& path) {
    // The lookahead leaves the next slash unread, so neighbouring numbers are both replaced:
    // "/a/1/2/b" becomes "/a/#/#/b". A name that merely contains a digit stays as it is.
    return std::regex_replace(path, std::regex("/[0-9]+(?=/|$)"), "/#");
}

/// Copies of `value`, each with one thing changed and named by its path: a number one more, a flag
/// turned, a text's last letter, a date-time a second later, a list one item longer.
std::vector<std::pair<std::string, Json>> Changes(const Json& value, const std::string& path = "") {
    // A change found deeper down is wrapped into a copy of its parent at each level on the way up,
    // so an entry holds the whole value with one difference. {"a": [1]} gives "/a/0" with {"a":
    // [2]} and "/a/+" with {"a": [1, 1]}.
    std::vector<std::pair<std::string, Json>> changes;
    const auto within = [&](const std::string& at, const Json& item, const auto& put) {
        for (auto& [where, changed] : Changes(item, at)) changes.emplace_back(where, put(std::move(changed)));
    };
    if (value.IsObject()) {
        const Json::Members& members = value.AsObject();
        for (std::size_t i = 0; i < members.size(); ++i) {
            within(path + "/" + members[i].first, members[i].second, [&](Json changed) {
                // The copy is taken anew for each change; altering one shared copy would let
                // earlier changes pile up in later ones.
                Json::Members copy = members;
                copy[i].second = std::move(changed);
                return Json(std::move(copy));
            });
        }
    } else if (value.IsArray()) {
        const Json::Array& items = value.AsArray();
        for (std::size_t i = 0; i < items.size(); ++i) {
            within(fmt::format("{}/{}", path, i), items[i], [&](Json changed) {
                Json::Array copy = items;
                copy[i] = std::move(changed);
                return Json(std::move(copy));
            });
        }
        // An empty list has no item to repeat and so yields no change, like an empty object or a
        // null. A test has to fill such places first if they are to be covered.
        if (!items.empty()) {
            Json::Array longer = items;
            longer.push_back(items.back());
            changes.emplace_back(path + "/+", Json(std::move(longer)));
        }
    } else if (value.IsText()) {
        std::string text = value.AsText();
        // Tried before the plain text, because a date-time with its last digit replaced by a
        // letter could not be read back as one.
        if (const std::optional<DateTime> time = DateTime::Parse(text)) {
            text = time->AddSeconds(1).ToString();
        } else if (text.empty()) {
            text = "x";
        } else {
            // A text that already ends in "x" gets "y", so that the result differs from the
            // original in either case.
            text.back() = text.back() == 'x' ? 'y' : 'x';
        }
        changes.emplace_back(path, Json(std::move(text)));
    } else if (!value.IsNull()) {
        // The kind of a plain value is found by trying: reading it as the wrong kind throws
        // JsonError. The integer is tried before the real number so that whole numbers stay whole.
        try {
            changes.emplace_back(path, Json(!value.AsBool()));
        } catch (const JsonError&) {
            try {
                changes.emplace_back(path, Json(value.AsInteger() + 1));
            } catch (const JsonError&) {
                changes.emplace_back(path, Json(value.AsNumber() + 1));
            }
        }
    }
    return changes;
}

class SavingTest : public DataTest {
protected:
    // Moves from the clock's present value, so calls add up, and a negative number turns the clock
    // back.
    void PassSeconds(double seconds) { machine.application->now = Time::Now().AddSeconds(seconds); }

    /// Pays for a construction, which on its own is written only by the full save.
    void StartConstruction() {
        // From the 1000 that the tests store, this leaves 600, the sum that `paid` expects beside
        // the countdown of 90.
        Data().SpendMoney(400);
        Data().SetUnlockCD(WORK_SPACE::WASH, 90);
    }

    // The price and the countdown lie in different sections, so comparing them as a pair shows
    // whether both lasted, or neither.
    std::pair<BigNumber, int> MoneyAndCountdown() {
        return {Data().Money(), Data().GetUnlockCD(WORK_SPACE::WASH)};
    }

    // Money is kept in groups of three digits with the lowest first: the stored "[0, 1]" is 0 + 1
    // * 1000 = 1000.
    const std::pair<BigNumber, int> unpaid{NumToList(1000), UnlockCdData::kNone};
    const std::pair<BigNumber, int> paid{NumToList(600), 90};

    /// Changes each value of the record in turn, once for each field of its items and entries, in a
    /// frame that saves another section, after a frame that saved it as it was. Each change must be
    /// committed at the frame's end.
    template <class Held>
    void RequireEachChangeSaved(std::string_view section, Held& record) {
        using Record = std::remove_cvref_t<decltype(*record)>;
        // Names the section in any failure below, since many sections pass through this one
        // template.
        SCOPED_TRACE(section);
        const auto saveInAFrame = [&](const Json& value) {
            // Filled completely before it replaces the held record, so a read that throws leaves
            // the game's data as it was.
            Record replacement;
            ReadJson(value, replacement);
            record = std::move(replacement);
            // Saving the diamonds brings on the full save without naming the section under test,
            // which must therefore find the change by itself.
            Data().SaveDiamond();
            Step();
        };
        const Json original = Json::Parse(ToJsonText(*record));
        std::set<std::string> fields;
        int changes = 0;
        for (const auto& [path, changed] : Changes(original)) {
            // Leaving the opening stops the full save.
            if (path == "/guideData/isStart" || !fields.insert(FieldOf(path)).second) continue;
            try {
                Record candidate;
                ReadJson(changed, candidate);
                // Some changes do not come back from a read and a write as they went in. Such a
                // value could not appear in the store, so it is passed over.
                if (Json::Parse(ToJsonText(candidate)) != changed) continue;
            } catch (const JsonError&) {
                continue;  // Such as a row that the table lacks.
            }
            ++changes;
            // Committing the original first makes the next frame differ from the stored text by
            // this one change. Otherwise the undoing of the previous change could be what gets the
            // section written.
            saveInAFrame(original);
            saveInAFrame(changed);
            EXPECT_EQ(machine.saves->committed[SaveUtil::KeyOf(section)], ToJsonText(*record)) << path;
        }
        // Without this, a record that offers no usable change would pass with nothing tested.
        EXPECT_GT(changes, 0);
    }
};

TEST_F(SavingTest, NothingIsWrittenWhileLoadingAndNoFullSaveBeforeTheTutorialEnds) {
    // Asked for before Load, so neither may leave a trace. The comparison at the end names the
    // complete set of committed keys, so a stray section would show.
    Data().SetDiamond(5);
    Data().SaveGame();
    Load();
    Data().SaveGame();
    Step();
    // The mission hub saves the start of a new day by itself, and the list of sections follows.
    EXPECT_THAT(machine.saves->committed,
                ElementsAre(testing::Key("1_DAILY_DATA"), testing::Key("1_SECTIONS")));
}

TEST_F(SavingTest, LeavingDuringTheTutorialStartsOverButKeepsCarParts) {
    Load();
    Data().SetMoney(NumToList(1));
    Data().SetDiamond(2);
    Data().SetPopularity(3);
    Data().SetCarPart3(4);
    // Saved through its own section as well, and still the relaunch brings the index back to 1,
    // while the 4 car parts stay.
    Data().workshopData->unlockCarStopIndex = 2;
    Data().SaveWorkshopData();
    Step();

    Relaunch();
    const GameConfig& config = GameConfig::Instance();
    EXPECT_EQ(Data().Money(), NumToList(config.money));
    EXPECT_EQ(std::tuple(Data().Diamond(), Data().Popularity(), Data().CarPart3()),
              std::tuple(config.diamond, config.popularity, 4));
    EXPECT_EQ(Data().workshopData->unlockCarStopIndex, 1);
}

TEST_F(SavingTest, APriceAndWhatItBoughtLastTogetherOrNotAtAll) {
    Store(SavePath::MONEY, "[0, 1]");
    LoadStartedGame();
    // No Step follows, so the frame does not end and nothing of the purchase is committed: the
    // relaunch finds 1000 and no countdown.
    StartConstruction();
    Relaunch();
    EXPECT_EQ(MoneyAndCountdown(), unpaid);

    // After a relaunch the income is unsettled, and a purchase made in that state would not be
    // committed by the Step below.
    Data().SetOfflineIncome(OfflineIncome::Settled);
    StartConstruction();
    Step();
    Relaunch();
    EXPECT_EQ(MoneyAndCountdown(), paid);
}

TEST_F(SavingTest, AFrameThatSavedNothingWritesNothing) {
    LoadStartedGame();
    Data().SetDiamond(1);
    Step();
    const auto saved = machine.saves->committed;
    Run(2);
    EXPECT_EQ(machine.saves->committed, saved);
    // The full save has run, but the billboard section was not asked for and must stay absent.
    EXPECT_TRUE(Stored(SavePath::BILLBOARD_DATA).IsNull());
}

TEST_F(SavingTest, AStateThatHasNotChangedCommitsNothingAndAChangeCommitsItsMoment) {
    LoadStartedGame();
    // Reads the committed player data and not the live record, so the moment moves only when a
    // commit has written it.
    const auto stamp = [this] { return Stored(SavePath::PLAYER_DATA).At("lastOffTime").AsText(); };
    Data().SetDiamond(1);
    Step();
    EXPECT_EQ(stamp(), Time::Now().ToString());
    const auto saved = machine.saves->committed;

    // A section saved as it was asks for the full save, which finds nothing to commit.
    PassSeconds(600);
    Data().SaveDiamond();
    Step();
    EXPECT_EQ(machine.saves->committed, saved);

    Data().workshopData->unlockCarStopIndex = 3;  // Written only by the full save.
    Data().SaveDiamond();
    Step();
    EXPECT_EQ(Stored(SavePath::WORKSHOP).At("unlockCarStopIndex").AsInteger(), 3);
    EXPECT_EQ(stamp(), Time::Now().ToString());

    // Leaving dates the absence from its moment, whatever has changed.
    PassSeconds(60);
    Data().SaveGame();
    Step();
    // SaveGame dates the absence when it is called, and Step then moves the clock on by one frame,
    // so the moment lies one frame back. The stamps above were taken at the frame's end and equal
    // the present.
    EXPECT_EQ(stamp(), Time::Now().AddSeconds(-1.0 / kFramesPerSecond).ToString());
}

TEST_F(SavingTest, EveryChangeToASectionOfTheFullSaveIsCommittedByTheNextOne) {
    LoadStartedGame();
    // The full save calls this to bring the cars into the data. An empty function keeps it from
    // writing over the records that the test puts in place.
    Data().copyWorkspaceStates = {kNoOwner, [] {}};
    // Some lists start empty.
    Data().spaceParking->wash[2] = {true, "Car", {std::make_shared<ServiceData>()}};
    Data().taskRewardData->OnTiaoZhanGet("1");
    Data().taskRewardData->shengwangData["1"] = false;
    Step();
    RequireEachChangeSaved(SavePath::PLAYER_DATA, Data().playerData);
    RequireEachChangeSaved(SavePath::WORKSHOP, Data().workshopData);
    RequireEachChangeSaved(SavePath::SPACEPARKING, Data().spaceParking);
    RequireEachChangeSaved(SavePath::CANTEEN_DATA, Data().canteenData);
    RequireEachChangeSaved(SavePath::GASSTATION_DATA, Data().gasStationData);
    RequireEachChangeSaved(SavePath::AUTOMARKET, Data().automarketData);
    RequireEachChangeSaved(SavePath::TASKREWARD_DATA, Data().taskRewardData);
    RequireEachChangeSaved(SavePath::USEDCARBUSINESS_DATA, Data().usedCarBusinessData);
    RequireEachChangeSaved(SavePath::TASK_DATA, Data().taskData);
    RequireEachChangeSaved(SavePath::VISITOR_DATA, Data().visitorData);
    RequireEachChangeSaved(SavePath::OPERATIONCENTER_DATA, Data().operationCenterData);
    RequireEachChangeSaved(SavePath::NIGHTTIME_DATA, Data().nightTimeData);
    RequireEachChangeSaved(SavePath::SHOP_DATA, Data().shopData);
    RequireEachChangeSaved(SavePath::ADDATA_DATA, Data().adData);
    RequireEachChangeSaved(SavePath::CARLEVELUP_DATA, Data().carLevelUpDatas);
    RequireEachChangeSaved(SavePath::OTHERBUILD_DATA, Data().otherBuildData);
    RequireEachChangeSaved(SavePath::CARSHOW_DATA, Data().carShowData);
    RequireEachChangeSaved(SavePath::TASK_SCHEDULE_DATA, Data().taskScheduleData);
    RequireEachChangeSaved(SavePath::UNLOCK_CD_DATA, Data().unlockCdData);
}

TEST_F(SavingTest, ASectionThatPlayOnlyReadsIsWrittenAgainWhenReplacedOrWhenTheImagesAreForgotten) {
    LoadStartedGame();
    Data().SetDiamond(1);
    Step();
    const std::string key = SaveUtil::KeyOf(SavePath::CARLEVELUP_DATA);
    const std::string written = machine.saves->committed.at(key);
    // Plants "{}" in the store behind the game's back and asks for a full save. Getting "{}" back
    // means that the section was skipped; its proper text means that it was written again.
    const auto saveWithOtherText = [&] {
        machine.saves->values[key] = machine.saves->committed[key] = "{}";
        Data().SaveDiamond();
        Step();
        return machine.saves->committed.at(key);
    };
    EXPECT_EQ(saveWithOtherText(), "{}");  // The game trusts what it last wrote.
    // With its remembered texts gone, the save has nothing to compare with and writes the section
    // although its data is unchanged.
    SaveUtil::Instance().ForgetImages();
    EXPECT_EQ(saveWithOtherText(), written);
    // Altered as a copy and assigned as a whole, because for this section it is the replacement
    // that tells the save to write it again.
    CarLevelUpdaData raceCars = *Data().carLevelUpDatas;
    raceCars.carDatas.begin()->second.stateValue = 40;
    Data().carLevelUpDatas = std::move(raceCars);
    EXPECT_EQ(saveWithOtherText(), ToJsonText(*Data().carLevelUpDatas));
}

TEST_F(SavingTest, AnAbsenceSurvivesUntilItsIncomeIsSettled) {
    Store(SavePath::MONEY, "[0, 1]");
    LoadStartedGame();
    Data().SaveGame();
    // Taken before Step, since the absence starts at the moment of SaveGame and not at the end of
    // the frame.
    const DateTime left = Time::Now();
    Step();
    PassSeconds(3600);

    for (const OfflineIncome state : {OfflineIncome::Unchecked, OfflineIncome::Uncollected}) {
        Relaunch();
        Data().SaveGame();  // The focus is lost on the loading screen.
        // A relaunch already leaves the state at Unchecked, so only the other one has to be set.
        if (state != OfflineIncome::Unchecked) Data().SetOfflineIncome(state);
        // In the second round this also shows that the purchase of the first round was not
        // committed, although its frame had ended.
        EXPECT_EQ(MoneyAndCountdown(), unpaid);
        StartConstruction();
        Step();
        EXPECT_EQ(Data().playerData->lastOffTime, left);
    }

    // The purchase of the last round is still held in memory. Settling the income lets the next
    // frame commit it, with no new construction started.
    Data().SetOfflineIncome(OfflineIncome::Settled);
    Step();
    Relaunch();
    EXPECT_EQ(MoneyAndCountdown(), paid);
    EXPECT_EQ(Data().playerData->lastOffTime, Time::Now());
}

TEST_F(SavingTest, TheFullSaveAsksThePlacesForTheirCars) {
    LoadStartedGame();
    const auto service =
        std::make_shared<ServiceData>(ServiceData{SERVICE_TYPE::WASH, 0, SERVICE_STATE::NOMAL});
    // The values are filled in only when the save calls these functions, so finding them after the
    // relaunch proves that the places were asked.
    Data().copyWorkspaceStates = {kNoOwner, [&] { Data().spaceParking->wash[2] = {true, "Car", {service}}; }};
    Data().copyCanteenStates = {kNoOwner, [] { Data().canteenData->spaceMoney[3] = 70; }};
    Data().SaveGame();
    Step();

    Relaunch();
    EXPECT_EQ(Data().spaceParking->wash[2].serviceDatas.at(0)->state, SERVICE_STATE::NOMAL);
    EXPECT_EQ(Data().canteenData->spaceMoney[3], 70);
}

TEST_F(SavingTest, AFaultInAPlaceDoesNotPartAPriceFromWhatItBought) {
    Store(SavePath::MONEY, "[0, 1]");
    LoadStartedGame();
    // Thrown from within the full save. The fault is noted by the world, and the price and the
    // countdown must still be committed together.
    Data().copyWorkspaceStates = {kNoOwner, [] { throw std::logic_error("a car is gone"); }};
    StartConstruction();
    Step();
    EXPECT_THAT(std::exchange(world->faults, {}), ElementsAre(testing::HasSubstr("a car is gone")));
    Relaunch();
    EXPECT_EQ(MoneyAndCountdown(), paid);
}

TEST_F(SavingTest, TheOpeningOrdersComeFromDifferentClients) {
    UsedCarBusinessData board;
    // Numbers go on in steps of two. The opening orders hold 1 and 3, the next calls give 5, 7 and
    // 9, and past the end come 0 and 2, so the seven clients differ.
    std::vector<int> clients{board.itemDatas.at(0)->npcNameIndex, board.itemDatas.at(1)->npcNameIndex};
    for (int i = 0; i < 5; ++i) clients.push_back(board.NameIndex());
    EXPECT_THAT(clients, ElementsAre(1, 3, 5, 7, 9, 0, 2));
}

TEST_F(SavingTest, AnAdBuffIsUsedUpOnceHoweverOftenItIsSaved) {
    LoadStartedGame();
    Data().adData->hasMoneyBuff = true;
    Data().adData->openMoneyTime = Time::Now();
    // Forty quarter-seconds are 10 seconds of use. Rounding at each save would lose them all or
    // count up to 40.
    for (int i = 0; i < 40; ++i) {
        PassSeconds(0.25);
        Data().SaveADData();
    }
    // A clock turned back must neither give used time back nor add to it, so the count stays at
    // 10.
    PassSeconds(-500);
    Data().SaveADData();
    EXPECT_EQ(Data().adData->moneyBuffTimes, 10);
    EXPECT_EQ(Data().adData->speedBuffTimes, 0);
}

TEST_F(SavingTest, TurningTheClockBackCancelsTheAdBonuses) {
    // The stored moment of leaving counts as later than the present, so loading treats the clock
    // as turned back and clears the bonus to the default DateTime.
    Store(SavePath::PLAYER_DATA,
          R"({"lastOffTime": "2030-01-01T00:00:00", "adTeamTime": "2030-01-01T00:02:00"})");
    LoadStartedGame();
    EXPECT_EQ(Data().playerData->adTeamTime, DateTime());

    // Records the moment that the later save is compared with; a single second backwards is then
    // enough to clear the bonus.
    Data().SaveGame();
    Data().playerData->adDoubleTime = Time::Now().AddMinutes(2);
    PassSeconds(-1);
    Data().SaveGame();
    EXPECT_EQ(Data().playerData->adDoubleTime, DateTime());
}

TEST_F(SavingTest, AnOlderSaveGainsEntriesForNewTableRows) {
    // With 24 rows the list grows to four entries: the stored 3 and 7 stay, and 12 and 18, which
    // are 2 * 6 and 3 * 6, are added.
    std::string upgrades = "id";
    for (int row = 1; row <= 24; ++row) upgrades += fmt::format("\n{}", row);
    UseTable("DiamondConfig", upgrades);
    // Only the first of the five rows has a stored flag. It must stay false while the list grows
    // to the length of the table.
    UseTable("AutoGuideConfig", "id,NeedPopularity\n1,0\n2,0\n3,0\n4,0\n5,9");
    UseTable("DailyConfig", "id\n1\n2\n3");
    Store(SavePath::PLAYER_DATA, R"({"diamondLevelIndex": [3, 7], "autoguideIsShow": [false]})");
    // Dated at the present, because a new day would start the daily data afresh. The stored "2"
    // keeps its place at the front, and the missing "1" and "3" follow it.
    Store(SavePath::DAILY_DATA,
          fmt::format(R"({{"updateTime": "{}", "dailyCurrent": {{"2": {{}}}}, "currShowId": ["2"]}})",
                      Time::Now().ToString()));
    // Key "1" is read back as REPAIR. WASH has no entry and must answer with kNone.
    Store(SavePath::UNLOCK_CD_DATA, R"({"mDict": {"1": 30}})");
    LoadStartedGame();

    EXPECT_THAT(Data().playerData->diamondLevelIndex, ElementsAre(3, 7, 12, 18));
    EXPECT_THAT(Data().playerData->autoguideIsShow, ElementsAre(false, true, false, true, false));
    EXPECT_THAT(Data().dailyData->currShowId, ElementsAre("2", "1", "3"));
    EXPECT_EQ(Data().carLevelUpDatas->carDatas.size(), Data().carLevelUpConfigs.size());
    EXPECT_EQ(Data().GetUnlockCD(WORK_SPACE::REPAIR), 30);
    EXPECT_EQ(Data().GetUnlockCD(WORK_SPACE::WASH), UnlockCdData::kNone);
}

}  // namespace

}  // namespace game
