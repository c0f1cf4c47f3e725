/*
 * Turns the save store into the live records of the game and writes them back. Loading checks the
 * save, sets damaged ones aside, reads the sections, brings them up to the current tables and sets
 * isInitData at the very end; the save methods write nothing until then. Saving is layered:
 * SaveRecord writes one section, FullSave goes through many of them and dates the state, and
 * FinishTransaction and KeepGoodCopy decide when a full save and a new last good copy are due. The
 * offlineIncome state cuts across this: until it is Settled, commits are held and play makes no
 * good copy.
 */
#include "engine/core/Fault.h"
#include "engine/platform/Platform.h"
#include "game/data/GameDataMgr.h"
#include "game/data/MissionReports.h"
#include "game/data/save/AllRecords.h"
#include "game/data/save/RecordChecks.h"
#include "game/data/save/SaveUtil.h"
#include "game/data/tables/CarTables.h"
#include "game/data/tables/MissionTables.h"
#include "game/data/tables/ShopTables.h"

namespace game {

// The saving and loading of `GameDataMgr`.

namespace {

/// The save itself, its last good copy, and a new game.
constexpr int kLoadAttempts = 3;
/// The one starting car whose new-car tip is still to be shown.
constexpr std::size_t kFirstTipCar = 2;
/// Of the wall clock, either way, between two refreshes of the last good copy during play.
constexpr double kGoodCopyMinutes = 5;

// Takes the section's type from the holder, so the compiler cannot notice a path paired with the
// wrong field.
template <class Held>
void Load(std::string_view section, Held& record) {
    record = SaveUtil::LoadData<std::remove_cvref_t<decltype(*record)>>(section);
}

// Each of these gives a record its entries for the table rows that it does not know yet.

void AddNewUpgrades(PlayerData& player) {
    // An upgrade owns kLevels consecutive rows, so the division gives the number of upgrades.
    const int upgrades = GameConfigDataBase::GetLength<DiamondConfig>() / DiamondConfig::kLevels;
    // Starting at the saved size leaves the levels already bought as they are.
    for (auto i = static_cast<int>(player.diamondLevelIndex.size()); i < upgrades; ++i) {
        // A new upgrade starts on the first row of its group: upgrade 3 at position 3 * kLevels.
        player.diamondLevelIndex.push_back(i * DiamondConfig::kLevels);
    }
}

void AddNewCarTips(PlayerData& player) {
    const auto& cars = GameConfigDataBase::GetConfigDatas<AutoGuideConfig>();
    for (std::size_t i = player.autoguideIsShow.size(); i < cars.size(); ++i) {
        // True means that no tip is left to show. For an empty list and cars that need 0, 0, 0 and
        // 50 popularity, the entries become true, true, false, false.
        player.autoguideIsShow.push_back(cars[i]->NeedPopularity == 0 && i != kFirstTipCar);
    }
}

// Works on a copy that the caller assigns back as a whole. Cars already in the record keep their
// data, because try_emplace does nothing for a key that exists.
CarLevelUpdaData WithNewRaceCars(CarLevelUpdaData record) {
    for (const auto* row : GameConfigDataBase::GetConfigDatas<CarLevelUpConfig>())
        record.carDatas.try_emplace(row->id);
    return record;
}

void AddNewDailies(DailyData& record) {
    for (int number = 1; number <= GameConfigDataBase::GetLength<DailyConfig>(); ++number) {
        const std::string id = std::to_string(number);
        // Keeps the progress of known dailies and stops their id from entering currShowId a second
        // time.
        if (record.dailyCurrent.contains(id)) continue;
        record.dailyCurrent[id] = std::make_shared<MissionCurrentData>();
        record.currShowId.push_back(id);
    }
}

/// A table that has lost rows since the save leaves the steps beyond its end done.
void EndStepsWithTheTable(AssistantData& record) {
    // With 12 rows, a saved index of 15 becomes 12 and an index of 7 stays.
    record.currIndex = std::min(record.currIndex, GameConfigDataBase::GetLength<TaskAssistantConfig>());
}

void AddNewCountdowns(UnlockCdData& record) {
    // A freshly built record supplies the starting seconds. The loop binds directly to a member of
    // the temporary, which keeps the temporary alive until the loop ends; a function returning a
    // reference into it would not.
    for (const auto& [space, seconds] : UnlockCdData().mDict) {
        if (!record.mDict.contains(space)) record.mDict[space] = seconds;
    }
}

}  // namespace

void GameDataMgr::GetPlayerData() {
    KeyValueStore& store = *Platform::Current().saves;
    std::vector<std::string> stored;
    for (int attempt = 1;; ++attempt) {
        try {
            stored = CheckSave();
            break;
        } catch (const DamagedSave& damage) {
            // Attempts 1 and 2 set the damaged save aside and check again; damage on attempt 3
            // goes on to the caller.
            if (attempt == kLoadAttempts) throw;
            store.SetAsideAsDamaged(damage.what());
        }
    }
    SaveUtil::Instance().ListSections(stored);
    LoadSections();
    // Reached only when all sections have loaded, so an exception in LoadSections leaves the
    // earlier good copy in place.
    store.KeepAsLastGood();
    goodCopyTime = Time::Now();

    // Past the tutorial, commits are held from here until the offline income is Settled.
    if (playerData->guideData.isStart) SetOfflineIncome(OfflineIncome::Unchecked);
    MissionReports::Instance().UpdateDailyMissionData();
    // Set last, so that a save requested while loading, the daily update above included, cannot
    // write half-loaded records.
    isInitData = true;
}

// playerData has to be read first, since its guideData decides whether the workshop and assistant
// sections are read or reset. The tables must be in place too: an empty TaskAssistantConfig, for
// example, would cut the assistant's currIndex to 0.
void GameDataMgr::LoadSections() {
    const GameConfig& config = GameConfig::Instance();
    Load(SavePath::PLAYER_DATA, playerData);
    money = SaveUtil::LoadData(SavePath::MONEY, GameUtils::NumToList(config.money));
    popularity = SaveUtil::LoadData(SavePath::POPULARITY, config.popularity);
    carPart3 = SaveUtil::LoadData(SavePath::CAR_PART, config.carPart);
    diamond = SaveUtil::LoadData(SavePath::DIAMOND, config.diamond);

    if (playerData->guideData.isStart) {
        Load(SavePath::WORKSHOP, workshopData);
        Load(SavePath::ASSISTANT_DATA, assistantData);
    } else {
        // Who left during the opening tutorial starts it again from the beginning; car parts are kept.
        workshopData = WorkshopData();
        assistantData = AssistantData();
        // AddNewCarTips fills the emptied list again further down, so the reset has to come before
        // it.
        playerData->autoguideIsShow.clear();
        money = GameUtils::NumToList(config.money);
        popularity = config.popularity;
        diamond = config.diamond;
    }

    Load(SavePath::SPACEPARKING, spaceParking);
    Load(SavePath::UNLOCK_CD_DATA, unlockCdData);
    Load(SavePath::NIGHTTIME_DATA, nightTimeData);
    Load(SavePath::ADDATA_DATA, adData);
    Load(SavePath::AUTOMARKET, automarketData);
    Load(SavePath::TASK_DATA, taskData);
    Load(SavePath::USEDCARBUSINESS_DATA, usedCarBusinessData);
    Load(SavePath::CARLEVELUP_DATA, carLevelUpDatas);
    Load(SavePath::SHOP_DATA, shopData);
    Load(SavePath::OTHERBUILD_DATA, otherBuildData);
    Load(SavePath::CARSHOW_DATA, carShowData);
    Load(SavePath::VISITOR_DATA, visitorData);
    Load(SavePath::OPERATIONCENTER_DATA, operationCenterData);
    Load(SavePath::BILLBOARD_DATA, billBoardData);
    Load(SavePath::CANTEEN_DATA, canteenData);
    Load(SavePath::GASSTATION_DATA, gasStationData);
    Load(SavePath::TASKREWARD_DATA, taskRewardData);
    Load(SavePath::TASK_SCHEDULE_DATA, taskScheduleData);
    Load(SavePath::LOGIN_DATA, loginData);
    Load(SavePath::DAILY_DATA, dailyData);
    Load(SavePath::MISSION_DATA, missionData);
    Load(SavePath::MILEPOST_DATA, milepostData);
    Load(SavePath::ACHIEVEMENT_DATA, achieveMentData);
    // The settings store once held this section.
    Platform::Current().preferences->Erase(SavePath::USEDCARBUSINESS_DATA);

    CheckTimeIsCheat();
    if (adData->hasSpeedBuff || adData->hasMoneyBuff) adData->ResumeCounting(Time::Now());
    AddNewUpgrades(*playerData);
    AddNewCarTips(*playerData);
    carLevelUpDatas = WithNewRaceCars(*carLevelUpDatas);
    AddNewDailies(*dailyData);
    AddNewCountdowns(*unlockCdData);
    EndStepsWithTheTable(*assistantData);
}

// Ends the four ad bonuses when the clock is behind the last stamp, as a clock set back would
// lengthen them. With a stamp of 12:00 and a bonus until 12:30, a clock at 10:00 would otherwise
// give two and a half hours more.
void GameDataMgr::CheckTimeIsCheat() {
    PlayerData& player = *playerData;
    if (Time::Now() >= player.lastOffTime) return;
    player.adDoubleTime = player.adTestworkTime = player.adTeamTime = player.adSelfdrivingTime = DateTime();
}

void GameDataMgr::SetOfflineIncome(OfflineIncome state) {
    offlineIncome = state;
    // Each state other than Settled holds the commits, so leaving it out at the end would keep
    // progress from being committed.
    Platform::Current().saves->HoldCommits(state != OfflineIncome::Settled);
}

void GameDataMgr::FinishTransaction() {
    if (offlineIncome != OfflineIncome::Settled) return;
    // One section written since the last full save is enough to bring the others along, so that
    // related sections are saved together.
    if (SaveUtil::Instance().HasWritten()) FullSave(Stamp::WithChanges);
    // The absolute value covers a clock set back: from 12:00 to 11:54 counts as 6 minutes and
    // refreshes the copy, where -6 would wait until 12:05.
    if (isInitData && std::abs((Time::Now() - goodCopyTime).TotalMinutes()) >= kGoodCopyMinutes)
        KeepGoodCopy(Stamp::WithChanges);
}

void GameDataMgr::KeepGoodCopy() {
    KeepGoodCopy(Stamp::Always);
}

void GameDataMgr::KeepGoodCopy(Stamp stamp) {
    if (!isInitData || offlineIncome != OfflineIncome::Settled) return;
    // Set before the work, so an attempt that ends early below also waits out the interval before
    // FinishTransaction tries again.
    goodCopyTime = Time::Now();
    FullSave(stamp);
    KeyValueStore& store = *Platform::Current().saves;
    store.Commit();
    if (store.Unsaved()) return;  // What is checked must be what the copy is made of.
    // The check follows the commit and precedes the copy; if it finds damage, the earlier good
    // copy stays.
    if (const std::optional<std::string> damage = FindSaveDamage()) {
        ReportFault(this, fmt::format("the game wrote a save that it would refuse: {}", *damage));
        return;
    }
    store.KeepAsLastGood();
}

void GameDataMgr::SaveGame() {
    FullSave(Stamp::Always);
}

// Does nothing before loading has finished or during the opening tutorial. The player data goes
// last, because it carries the time stamp, and whether to stamp depends on what the other sections
// have changed.
void GameDataMgr::FullSave(Stamp stamp) {
    if (!isInitData || !playerData->guideData.isStart) return;
    // Has to run before lastOffTime is renewed below, or a clock set back would go unnoticed.
    CheckTimeIsCheat();

    SaveWorkspaceDatas();
    SavePlayerResData();
    SaveAutomarketData();
    SaveWorkshopData();
    SaveTaskRewardData();
    SaveUsedcarBusinessData();
    SaveTaskData();
    SaveVisitorData();
    SaveOperationCenterData();
    SaveNightTimeData();
    SaveShopData();
    SaveADData();
    SaveRecord(SavePath::CARLEVELUP_DATA, carLevelUpDatas);
    SaveOtherBuildData();
    SaveRecord(SavePath::CARSHOW_DATA, carShowData);
    SaveRecord(SavePath::TASK_SCHEDULE_DATA, taskScheduleData);
    Guarded(this, [this] { taskScheduleData->GetList(); });  // Opens the tasks that have become due.
    SaveUnlockCdData();

    // The time stamp goes with the state that it dates, so on its own it commits nothing: after a
    // crash, an absence counts from the last state that was committed, which stayed as it was until
    // the crash. A leaving stamps its moment whatever has changed.
    const bool commits = stamp == Stamp::Always || Platform::Current().saves->HasChanges() ||
                         SaveUtil::Instance().WouldWrite(SavePath::PLAYER_DATA, *playerData);
    // While the income is Unchecked the old stamp stays, since the absence is still to be measured
    // from it.
    if (commits && offlineIncome != OfflineIncome::Unchecked) playerData->lastOffTime = Time::Now();
    SavePlayerData();

    // What is written while commits are held still needs a full save in the frame that releases them.
    if (offlineIncome == OfflineIncome::Settled) SaveUtil::Instance().ForgetWrites();
}

// The isInitData test keeps records that are not loaded yet from replacing saved ones.
template <class Record>
void GameDataMgr::SaveRecord(std::string_view section, const Saved<Record>& record) const {
    if (isInitData) SaveUtil::SaveData(section, *record);
}

// Chosen by the field's type: a ConstSaved record also hands its own stamp to SaveData.
template <class Record>
void GameDataMgr::SaveRecord(std::string_view section, const ConstSaved<Record>& record) const {
    if (isInitData) SaveUtil::SaveData(section, *record, record.Stamp());
}

void GameDataMgr::SaveMoney() {
    if (isInitData) SaveUtil::SaveData(SavePath::MONEY, money);
}

void GameDataMgr::SavePopularity() {
    if (isInitData) SaveUtil::SaveData(SavePath::POPULARITY, popularity);
}

void GameDataMgr::SaveCarpart() {
    if (isInitData) SaveUtil::SaveData(SavePath::CAR_PART, carPart3);
}

void GameDataMgr::SaveDiamond() {
    if (isInitData) SaveUtil::SaveData(SavePath::DIAMOND, diamond);
}

void GameDataMgr::SavePlayerResData() {
    SaveMoney();
    SavePopularity();
    SaveCarpart();
    SaveDiamond();
}

// Called on its own, this writes lastOffTime as it stands, without renewing it.
void GameDataMgr::SavePlayerData() {
    SaveRecord(SavePath::PLAYER_DATA, playerData);
}

void GameDataMgr::SaveWorkshopData() {
    SaveRecord(SavePath::WORKSHOP, workshopData);
}

void GameDataMgr::SaveAutomarketData() {
    SaveRecord(SavePath::AUTOMARKET, automarketData);
}

void GameDataMgr::SaveTaskRewardData() {
    SaveRecord(SavePath::TASKREWARD_DATA, taskRewardData);
}

void GameDataMgr::SaveUsedcarBusinessData() {
    SaveRecord(SavePath::USEDCARBUSINESS_DATA, usedCarBusinessData);
}

void GameDataMgr::SaveTaskData() {
    SaveRecord(SavePath::TASK_DATA, taskData);
}

void GameDataMgr::SaveVisitorData() {
    SaveRecord(SavePath::VISITOR_DATA, visitorData);
}

void GameDataMgr::SaveOperationCenterData() {
    SaveRecord(SavePath::OPERATIONCENTER_DATA, operationCenterData);
}

void GameDataMgr::SaveNightTimeData() {
    SaveRecord(SavePath::NIGHTTIME_DATA, nightTimeData);
}

void GameDataMgr::SaveShopData() {
    SaveRecord(SavePath::SHOP_DATA, shopData);
}

// FullSave does not include this section, so a change to billBoardData needs this call.
void GameDataMgr::SaveBillBoardData() {
    SaveRecord(SavePath::BILLBOARD_DATA, billBoardData);
}

void GameDataMgr::SaveCarShowData() {
    SaveRecord(SavePath::CARSHOW_DATA, carShowData);
}

void GameDataMgr::SaveADData() {
    // Brings the used buff time up to the present first, so that the record written below includes
    // it.
    if (isInitData) adData->CountUsedTime(Time::Now());
    SaveRecord(SavePath::ADDATA_DATA, adData);
}

void GameDataMgr::SaveCanteenData() {
    // The callback comes before the write, so that what it puts into the record is saved in the
    // same call.
    CallGuarded(copyCanteenStates);
    SaveRecord(SavePath::CANTEEN_DATA, canteenData);
}

void GameDataMgr::SaveGasStationData() {
    CallGuarded(copyGasStationStates);
    SaveRecord(SavePath::GASSTATION_DATA, gasStationData);
}

void GameDataMgr::SaveOtherBuildData() {
    SaveRecord(SavePath::OTHERBUILD_DATA, otherBuildData);
}

void GameDataMgr::SaveUnlockCdData() {
    SaveRecord(SavePath::UNLOCK_CD_DATA, unlockCdData);
}

void GameDataMgr::SaveWorkspaceDatas() {
    // Without this callback the canteen and gas station sections are skipped as well, not just the
    // parking spaces.
    if (!copyWorkspaceStates) return;
    CallGuarded(copyWorkspaceStates);
    SaveRecord(SavePath::SPACEPARKING, spaceParking);
    SaveCanteenData();
    SaveGasStationData();
}

}  // namespace game
