/*
 * Checks a stored save section by section against the rules of its records and against the loaded
 * tables. CheckSave takes one SaveChecker through the sections: each is parsed and, if it is
 * stored, handed to the CheckRecord overload for its type when there is one. Small helpers for
 * ranges, lengths, positions and ids turn a broken rule into a DamagedSave that names the field,
 * and SaveChecker::Check puts the section's name in front. The names of stored sections gather in
 * the checker, are compared with the list of earlier saves at the end, and are returned. Many
 * limits are table lengths taken at the time of the check, so a table that shrinks can turn a good
 * save into a damaged one.
 */
#include "game/data/save/RecordChecks.h"

#include <fmt/format.h>

#include "game/data/GameDataMgr.h"
#include "game/data/save/AllRecords.h"
#include "game/data/save/SaveUtil.h"
#include "game/data/tables/BusinessTables.h"
#include "game/data/tables/CarTables.h"
#include "game/data/tables/MissionTables.h"
#include "game/data/tables/ShopTables.h"
#include "game/data/tables/WorkshopTables.h"

namespace game {

namespace {

// The upper end for checks that care only about the lower one. It is the largest int although its
// type is wider, so a 64-bit value above that would still be refused.
constexpr std::int64_t kNoLimit = std::numeric_limits<int>::max();

// Both ends pass. The other range helpers end here, so the parameters are 64 bits wide to take int
// fields and money alike. When `highest` is below `lowest` no value passes, and the helpers for
// empty lists and tables rely on that.
void CheckRange(std::string_view field, std::int64_t value, std::int64_t lowest, std::int64_t highest) {
    if (value >= lowest && value <= highest) return;
    throw DamagedSave(fmt::format("{} is {}, outside {} to {}", field, value, lowest, highest));
}

void CheckNotNegative(std::string_view field, std::int64_t value) {
    CheckRange(field, value, 0, std::numeric_limits<std::int64_t>::max());
}

// With a count of 5 the indexes 0 to 4 pass; with a count of 0 the range is 0 to -1 and every
// index fails. The count is made signed before 1 is taken off, which keeps the subtraction out of
// unsigned arithmetic.
void CheckIndex(std::string_view field, int index, std::size_t count) {
    CheckRange(field, index, 0, static_cast<std::int64_t>(count) - 1);
}

// Without `most` only a list that is too short is refused. A caller that needs an exact length
// gives the same number for both ends.
template <class List>
void CheckLength(std::string_view field, const List& list, std::int64_t least, std::int64_t most = kNoLimit) {
    CheckRange(fmt::format("the length of {}", field), std::ssize(list), least, most);
}

// A position counts the table's rows from 0, so the length itself is refused.
template <class Row>
void CheckPosition(std::string_view field, int position) {
    CheckIndex(field, position, GameConfigDataBase::GetLength<Row>());
}

// Relies on GetConfigData giving null for an id that has no row.
template <class Row>
void CheckId(std::string_view field, const std::string& id) {
    if (GameConfigDataBase::GetConfigData<Row>(id) != nullptr) return;
    throw DamagedSave(fmt::format("{} names the unknown row \"{}\"", field, id));
}

// One car for each row of AutoGuideConfig. Checks of a plain index stop one below this count;
// those that also take an id let the count itself pass.
int CarCount() {
    return GameConfigDataBase::GetLength<AutoGuideConfig>();
}

// The groups are keyed by the worker's id plus 1, so worker 4 finds its rows under 5. The level is
// a position within that group, not within the whole table. A worker without a group counts as
// having 0 rows, and then even level 0 fails.
template <class Row>
void CheckWorkerLevel(std::string_view field, int level, const RowGroups<Row>& groups, int workerId) {
    const auto rows = groups.find(workerId + 1);
    CheckIndex(field, level, rows != groups.end() ? rows->second.size() : 0);
}

// Checks one kind's workers, whose indexes must lie in a run of `places` numbers from the kind's
// first id: with a first id of 10 and 3 places, 10 to 12 pass. The index is checked before the
// levels because it picks the groups that bound them.
void CheckWorkers(std::string_view field, const WorkerList& workers, SERVICE_TYPE type, std::int64_t places) {
    const GameDataMgr& data = GameDataMgr::Instance();
    const int items = GameDataMgr::ItemsCount(type);
    const int firstId = WorkerData::FirstId(type);

    // Repair must have at least one worker, while the other kinds may have none. No kind may have
    // more workers than places.
    CheckLength(field, workers, type == SERVICE_TYPE::REPAIR ? 1 : 0, places);
    for (const auto& worker : workers) {
        if (worker->SERVICE_TYPE != type) throw DamagedSave(fmt::format("{} holds another kind", field));
        CheckRange("index", worker->index, firstId, firstId + places - 1);
        CheckRange("buildingLevel", worker->buildingLevel, 1, GameConfig::Instance().buildingLvLimit);
        CheckNotNegative("buildingExp", worker->buildingExp);
        CheckNotNegative("currentMoney", worker->currentMoney);
        CheckWorkerLevel("levelIndex", worker->levelIndex, data.workerLevelUpConfigs, worker->index);
        CheckWorkerLevel("skillIndex", worker->skillIndex, data.workersSkillLevelConfigs, worker->index);
        // Must come before the loop, which reads `items` entries without testing the length
        // itself.
        CheckLength("skillItemLv", worker->skillItemLv, items, items);
        for (int item = 0; item < items; ++item) {
            // The limits are asked for with item numbers from 1, while the list counts from 0:
            // entry 0 is held to the limit of item 1.
            CheckRange("skillItemLv", worker->skillItemLv[item], 0,
                       GameDataMgr::GetSkillLevelupMax(type, item + 1));
        }
    }
}

// The count is a lower limit only, so a longer list passes, and its extra places are checked like
// the rest.
void CheckPlaces(std::string_view field, const std::vector<ParkingData>& places, std::int64_t count) {
    CheckLength(field, places, count);
    for (const ParkingData& place : places) {
        for (const auto& service : place.serviceDatas) {
            // A test service is let off before ItemsCount is asked for its kind, so its
            // typeItemIndex may hold anything.
            if (service->serviceType == SERVICE_TYPE::TEST) continue;
            CheckIndex("typeItemIndex", service->typeItemIndex,
                       GameDataMgr::ItemsCount(service->serviceType));
        }
    }
}

// Serves both records that have kPlaces, unlockIndex and spaceMoney. Their lists of places have
// different names, so the list is passed in together with its name.
template <class Record>
void CheckRoadside(const Record& record, std::string_view field, const std::vector<ParkingData>& places) {
    // Unlike an index into the places, this may equal kPlaces, one past the last.
    CheckRange("unlockIndex", record.unlockIndex, 0, Record::kPlaces);
    CheckPlaces(field, places, Record::kPlaces);
    CheckLength("spaceMoney", record.spaceMoney, Record::kPlaces);
    for (const std::int64_t pocket : record.spaceMoney) CheckNotNegative("spaceMoney", pocket);
}

/// The check scene is entered with a car's index from some places and with its id from others, and a
/// purchase stores whichever it was.
void CheckTradedCar(std::string_view field, int car, int lowest) {
    // With 40 cars an index ends at 39 but an id at 40, so 40 has to pass. The lower end is the
    // caller's, who decides whether a marker for no car is allowed.
    CheckRange(field, car, lowest, CarCount());
}

// Callers give kNoCar as the lowest index for lists that may hold empty slots, and 0 for a list in
// which each entry must name a car.
template <class Car>
void CheckUsedCars(const std::vector<std::shared_ptr<Car>>& cars, int lowestIndex) {
    for (const auto& car : cars) {
        CheckTradedCar("carIndex", car->carIndex, lowestIndex);
        // yearNum and faultNum are positions in the ratio lists of GameConfig, so shortening
        // either list would refuse saves that hold its last positions.
        CheckIndex("yearNum", car->yearNum, GameConfig::Instance().yearRotio.size());
        CheckIndex("faultNum", car->faultNum, GameConfig::Instance().faultRatio.size());
    }
}

/// As the player's money.
void CheckRecord(const BigNumber& money) {
    // The codec has already refused malformed groups while parsing, which leaves an amount without
    // groups and the sign to test.
    if (money.groups.empty() || money.IsNegative()) throw DamagedSave("expected an amount of 0 or more");
}

void CheckRecord(const PlayerData& record) {
    for (const int row : record.diamondLevelIndex) CheckPosition<DiamondConfig>("diamondLevelIndex", row);
    // The list may be shorter than the car table, even empty, but not longer.
    CheckLength("autoguideIsShow", record.autoguideIsShow, 0, CarCount());
    CheckLength("racingCarUnlockIndex", record.racingCarUnlockIndex, 1);
    // Only a zero-based index is valid here, so the car count itself is refused, unlike for a
    // traded car.
    for (const int car : record.racingCarUnlockIndex) CheckIndex("racingCarUnlockIndex", car, CarCount());
    for (const auto* tasks : {&record.usedCarDailyTask, &record.usedCarVIPTask}) {
        for (const auto& task : *tasks) {
            if (task->config == nullptr) throw DamagedSave("a used-car task has no config");
            // kAnyCar is the lowest value that passes, next to the real indexes.
            CheckRange("targetCarIndex", task->targetCarIndex, UsedCarTargetData::kAnyCar, CarCount() - 1);
        }
    }
}

void CheckRecord(const WorkshopData& record) {
    // Built only for its list sizes: a default SpaceParking tells how many places of each kind
    // there are, whatever the stored SPACEPARKING section holds.
    const SpaceParking places;
    CheckRange("unlockCarStopIndex", record.unlockCarStopIndex, 1, std::ssize(places.stop));
    // The limit is the length of the list stored beside it. An empty testingWorkLv therefore fails
    // here, as the range becomes 1 to 0.
    CheckRange("unlockCarStopCount", record.unlockCarStopCount, 1, std::ssize(record.testingWorkLv));
    for (const int level : record.testingWorkLv)
        CheckPosition<TestWorkLevelUpConfige>("testingWorkLv", level);

    CheckWorkers("repairWorkers", record.repairWorkers, SERVICE_TYPE::REPAIR, std::ssize(places.repair));
    CheckWorkers("washWorkers", record.washWorkers, SERVICE_TYPE::WASH, std::ssize(places.wash));
    CheckWorkers("paintWorkers", record.paintWorkers, SERVICE_TYPE::PAINT, std::ssize(places.paint));
    CheckWorkers("performanceWorkers", record.performanceWorkers, SERVICE_TYPE::PERFORMANCE,
                 std::ssize(places.performance));
    CheckWorkers("canteenWorkers", record.canteenWorkers, SERVICE_TYPE::Canteen, CanteenData::kPlaces);
    CheckWorkers("gasWorkers", record.gasWorkers, SERVICE_TYPE::Gastation, GasStationData::kPlaces);

    CheckRange("indexBillBoard", record.indexBillBoard, 0, kNoLimit);  // Its readers stop at the last row.
    // A level of 0 passes without a lookup. Any other must lead to a row, so level 3 looks for the
    // id 1_3.
    if (record.partLv != 0) CheckId<PartsConfig>("partLv", fmt::format("1_{}", record.partLv));
}

// Measures the stored lists against those of a newly built record. If the defaults grow, a save
// with the old, shorter lists is refused unless loading has lengthened them.
void CheckRecord(const SpaceParking& record) {
    const SpaceParking fresh;
    CheckPlaces("stop", record.stop, std::ssize(fresh.stop));
    CheckPlaces("repair", record.repair, std::ssize(fresh.repair));
    CheckPlaces("wash", record.wash, std::ssize(fresh.wash));
    CheckPlaces("paint", record.paint, std::ssize(fresh.paint));
    CheckPlaces("performance", record.performance, std::ssize(fresh.performance));
}

void CheckRecord(const CanteenData& record) {
    CheckRoadside(record, "canteenInfos", record.canteenInfos);
}

void CheckRecord(const GasStationData& record) {
    CheckRoadside(record, "gasStations", record.gasStations);
}

void CheckRecord(const OtherBuildData& record) {
    for (const SpecialBuidData* building : {&record.gasStationData, &record.autoPartsMarketData,
                                            &record.usedCarMarketData, &record.operationCenterData}) {
        CheckNotNegative("money", building->money);
    }
    // Each of these two levels is a position in the building's own table. The other two buildings
    // have only their money checked.
    CheckPosition<GasStationConfig>("levelIndex", record.gasStationData.levelIndex);
    CheckPosition<AutoPartsMarketConfig>("levelIndex", record.autoPartsMarketData.levelIndex);
}

void CheckRecord(const CarShowData& record) {
    // The top end is the car count itself, not one less, and kLocked is the lowest value allowed.
    for (const int car : record.carIDs) CheckRange("carIDs", car, CarShowData::kLocked, CarCount());
}

void CheckRecord(const MissionData& record) {
    for (const int position : record.currShow) {
        // The marker for an empty slot is let off before the table is asked, since it stands for
        // no row.
        if (position != MissionData::kEmptySlot) CheckPosition<MissionConfig>("currShow", position);
    }
}

void CheckRecord(const DailyData& record) {
    // These are row ids, not positions, so DailyConfig may be reordered freely, but taking out a
    // row refuses each save that still shows it.
    for (const std::string& id : record.currShowId) CheckId<DailyConfig>("currShowId", id);
}

void CheckRecord(const MilepostData& record) {
    // Has to lie within the table, so removing rows from its end refuses saves that stand on them.
    // The assistant's index is not bound that way.
    CheckPosition<MilepostConfig>("currIndex", record.currIndex);
}

void CheckRecord(const AssistantData& record) {
    CheckRange("currIndex", record.currIndex, 0, kNoLimit);  // Past a table that lost rows: all done.
}

void CheckRecord(const TaskScheduleData& record) {
    // May equal the number of reward rows, which is one past the last.
    CheckRange("curRewordStage", record.curRewordStage, 0,
               GameConfigDataBase::GetLength<TaskScheduleProgressRewordConfig>());
    // A task whose row has left the table is no damage: the book passes over it.
    for (const auto& [id, task] : record.mDict) {
        // The id is stored twice, as the key and inside the task. If they differed, a lookup by
        // key would give a task that calls itself something else.
        if (task->id != id)
            throw DamagedSave(fmt::format("mDict files task \"{}\" under \"{}\"", task->id, id));
    }
}

void CheckRecord(const LoginData& record) {
    CheckRange("loginDay", record.loginDay, LoginData::kNotStarted, kNoLimit);
}

void CheckRecord(const LuckyData& record) {
    CheckRange("chanceNum", record.chanceNum, 0, kNoLimit);  // The wheel stops at the last row.
    CheckRange("owedIndex", record.owedIndex, LuckyData::kNoPrize, kNoLimit);  // A changed table drops it.
}

void CheckRecord(const TaskData& record) {
    for (const auto& car : record.tasks) CheckTradedCar("carId", car->carId, 0);
}

void CheckRecord(const UsedCarBusinessData& record) {
    // With 10 client names, 10 still passes here, while an order's npcNameIndex has to be 0 to 9.
    CheckRange("nameIndex", record.nameIndex, 0, BusinessItemData::kClientNames);
    for (const auto& order : record.itemDatas) {
        CheckIndex("npcNameIndex", order->npcNameIndex, BusinessItemData::kClientNames);
        CheckLength("rewards", order->rewards, 1);
    }
}

void CheckRecord(const AutomarketData& record) {
    // An empty slot still takes an entry, one that holds kNoCar, so the list must have at least
    // kSlots entries.
    CheckLength("buyItemDatas", record.buyItemDatas, AutomarketData::kSlots);
    CheckLength("sellItemDatas", record.sellItemDatas, AutomarketData::kSlots);
    CheckUsedCars(record.buyItemDatas, UsedCarItemData::kNoCar);
    CheckUsedCars(record.sellItemDatas, UsedCarItemData::kNoCar);
    CheckUsedCars(record.records, UsedCarItemData::kNoCar);
    CheckUsedCars(record.recycleCarDatas, 0);
}

void CheckRecord(const CarLevelUpdaData& record) {
    for (const auto& [id, car] : record.carDatas)
        CheckPosition<CarLevelUpConfig>("itemLevelIndex", car.itemLevelIndex);
}

/// Reads the sections one by one and notes which of them are stored.
class SaveChecker {
public:
    /// A record without a `CheckRecord` only has to parse; `check` is what a plain value must hold.
    template <class T>
    T Check(std::string_view section, void (*check)(const T&) = nullptr) {
        // Stays outside the try: damage found while parsing already carries the section's name,
        // and the handler below would add it a second time.
        T value = SaveUtil::LoadData<T>(section);
        // A section that is not stored gives a default value, which is returned unchecked. Whether
        // it should have been there is left to CheckNoneIsMissing.
        if (!Note(section)) return value;
        try {
            // Settled at compile time from the overloads declared above this class. One added
            // further down would not be found, and its section would only be parsed, without any
            // error.
            if constexpr (requires { CheckRecord(value); }) CheckRecord(value);
            if (check != nullptr) check(value);
        } catch (const DamagedSave& damage) {
            // Gives texts such as "DIAMOND: the count is -5, outside 0 to 9223372036854775807".
            throw DamagedSave(fmt::format("{}: {}", section, damage.what()));
        }
        return value;
    }

    /// Whether the section is stored.
    bool Note(std::string_view section) {
        if (!SaveUtil::HasData(section)) return false;
        stored.emplace_back(section);
        return true;
    }

    /// A section that an earlier save had is missing. One that this game has added since is not.
    void CheckNoneIsMissing() const {
        for (const std::string& section : SaveUtil::ListedSections()) {
            // The store is asked only for names that were not noted, so a listed section that
            // CheckSave does not visit still passes when it is stored.
            if (std::ranges::find(stored, section) == stored.end() && !SaveUtil::HasData(section))
                throw DamagedSave(fmt::format("{}: missing, though an earlier save had it", section));
        }
    }

    std::vector<std::string> stored;
};

// Takes a reference to a constant because Check expects a pointer to exactly that kind of
// function.
void CheckCount(const std::int64_t& count) {
    CheckNotNegative("the count", count);
}

// Compares unsigned values directly, because the signed parameters of CheckRange would turn a
// popularity above 9223372036854775807 negative. The reach itself still passes.
void CheckPopularity(const std::uint64_t& popularity) {
    const std::uint64_t reach = GameDataMgr::PopularityReach();
    if (popularity <= reach) return;
    throw DamagedSave(fmt::format("{} is beyond the {} that the level table reaches", popularity, reach));
}

}  // namespace

std::vector<std::string> CheckSave() {
    SaveChecker save;
    // These two are not read until the opening tutorial has ended.
    if (save.Check<PlayerData>(SavePath::PLAYER_DATA).guideData.isStart) {
        save.Check<WorkshopData>(SavePath::WORKSHOP);
        save.Check<AssistantData>(SavePath::ASSISTANT_DATA);
    } else {
        // Noted without being parsed, so both names are still returned and damage inside them does
        // not fail the save at this stage.
        save.Note(SavePath::WORKSHOP);
        save.Note(SavePath::ASSISTANT_DATA);
    }
    save.Check<BigNumber>(SavePath::MONEY);
    // A plain integer has no record type to choose a CheckRecord overload by, so its rule is
    // passed in. Money is a BigNumber and finds its own.
    save.Check<std::uint64_t>(SavePath::POPULARITY, CheckPopularity);
    save.Check<std::int64_t>(SavePath::CAR_PART, CheckCount);
    save.Check<std::int64_t>(SavePath::DIAMOND, CheckCount);
    save.Check<SpaceParking>(SavePath::SPACEPARKING);
    save.Check<UnlockCdData>(SavePath::UNLOCK_CD_DATA);
    save.Check<NightTimeData>(SavePath::NIGHTTIME_DATA);
    save.Check<AdData>(SavePath::ADDATA_DATA);
    save.Check<AutomarketData>(SavePath::AUTOMARKET);
    save.Check<TaskData>(SavePath::TASK_DATA);
    save.Check<UsedCarBusinessData>(SavePath::USEDCARBUSINESS_DATA);
    save.Check<CarLevelUpdaData>(SavePath::CARLEVELUP_DATA);
    save.Check<ShopData>(SavePath::SHOP_DATA);
    save.Check<OtherBuildData>(SavePath::OTHERBUILD_DATA);
    save.Check<CarShowData>(SavePath::CARSHOW_DATA);
    save.Check<VisitorInfoData>(SavePath::VISITOR_DATA);
    save.Check<OperationCenterData>(SavePath::OPERATIONCENTER_DATA);
    save.Check<BillBoardData>(SavePath::BILLBOARD_DATA);
    save.Check<CanteenData>(SavePath::CANTEEN_DATA);
    save.Check<GasStationData>(SavePath::GASSTATION_DATA);
    save.Check<TaskRewardData>(SavePath::TASKREWARD_DATA);
    save.Check<TaskScheduleData>(SavePath::TASK_SCHEDULE_DATA);
    save.Check<LoginData>(SavePath::LOGIN_DATA);
    save.Check<DailyData>(SavePath::DAILY_DATA);
    save.Check<MissionData>(SavePath::MISSION_DATA);
    save.Check<MilepostData>(SavePath::MILEPOST_DATA);
    save.Check<AchieveMentData>(SavePath::ACHIEVEMENT_DATA);
    save.Check<LuckyData>(SavePath::LUCKY_DATA);
    // Comes last, so damage inside a section is reported before a missing one.
    save.CheckNoneIsMissing();
    // A member of a local object is not moved by itself on return; without this the list would be
    // copied.
    return std::move(save.stored);
}

// The checks stop at the first damage, so the text names one fault only. Exceptions of other types
// pass through to the caller.
std::optional<std::string> FindSaveDamage() {
    try {
        CheckSave();
        return std::nullopt;
    } catch (const DamagedSave& damage) {
        return damage.what();
    }
}

}  // namespace game
