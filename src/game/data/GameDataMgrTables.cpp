/*
 * Builds the loading sequence as a list of closures and runs it in one of two ways: LoadConfigs
 * spreads it over frames as a coroutine, and LoadAtOnce runs it straight through. The order of the
 * steps matters, as some use lists that earlier ones filled, the save is read after the tables
 * that complete it, and InitDatas derives its lookups at the end. The closures refer to fields of
 * the GameDataMgr, which must therefore outlive them.
 */
#include <fmt/format.h>
#include <functional>

#include "engine/platform/Platform.h"
#include "engine/task/FrameShare.h"
#include "game/data/Buffs.h"
#include "game/data/GameDataMgr.h"
#include "game/data/tables/BusinessTables.h"
#include "game/data/tables/CarTables.h"
#include "game/data/tables/CellText.h"
#include "game/data/tables/MissionTables.h"
#include "game/data/tables/MultConfig.h"
#include "game/data/tables/ShopTables.h"
#include "game/data/tables/UsedCarTables.h"
#include "game/data/tables/WorkshopTables.h"

namespace game {

// The loading sequence of `GameDataMgr`.

/// One step of work, and what it adds to `configCount`.
struct GameDataMgr::LoadStep {
    // The counts in LoadSteps add up to 22, so a new step with a count above 0 changes the final
    // configCount. A step with 0 runs without moving it.
    int count;
    std::function<void()> work;
};

namespace {

// The comma fold reads the tables from left to right, in the order in which they are listed.
template <class... Row>
void Read() {
    (GameConfigDataBase::ReadConfigData<Row>(), ...);
}

// Owner is separate from Row because a pointer to an inherited column has the type of the base
// class that declares it. Rows keep their table order within a group: types 1, 2, 1 put the first
// and third rows into group 1.
template <class Row, class Owner>
RowGroups<Row> GroupedBy(int Owner::*column) {
    RowGroups<Row> groups;
    for (const Row* row : GameConfigDataBase::GetConfigDatas<Row>()) groups[row->*column].push_back(row);
    return groups;
}

// Reads nothing by itself: the closure it returns does so when its step runs, and fills the list
// through a reference.
template <class Row>
auto ReadInto(Rows<Row>& list) {
    return [&list] {
        Read<Row>();
        list = GameConfigDataBase::GetConfigDatas<Row>();
    };
}

// Like ReadInto, but files the rows under their WID and replaces the former groups as a whole.
template <class Row>
auto ReadByWorker(RowGroups<Row>& groups) {
    return [&groups] {
        Read<Row>();
        groups = GroupedBy<Row>(&Row::WID);
    };
}

template <class Item>
void AddSkillCodes(SERVICE_TYPE type, std::vector<int>& codes) {
    for (const Item* item : GameConfigDataBase::GetConfigDatas<Item>()) {
        try {
            // A wash item with id 7 becomes 3 * 100 + 7 = 307. Ids have to stay below 100, as
            // paint item 105 would get 205, the code of performance item 5.
            codes.push_back(SkillCode(type, CellText::To<int>(item->id)));
        } catch (const std::invalid_argument& error) {
            // Adds the table's path to the message, which otherwise would not tell where the bad
            // id stands. Exceptions of other types pass through unchanged.
            throw TableError(
                fmt::format("table {}, id: {}", GameConfigDataBase::getFilePath<Item>(), error.what()));
        }
    }
}

}  // namespace

std::vector<GameDataMgr::LoadStep> GameDataMgr::LoadSteps() {
    const auto readDailies = [this] {
        // Needs autoGuideConfigs from the step just before. The names are appended, so a second
        // run on the same object would list each car twice.
        for (const AutoGuideConfig* car : autoGuideConfigs) allCarModelNames.push_back(car->ModelName);
        Read<DailyConfig>();
    };
    const auto readTheRestAndTheSave = [this] {
        Read<ShengwanfRewardConfig, TiaozhanRewardConfig, DiamondShopBuyConfig, RewardShopBuyConfig,
             SkillAnimConfig, VisitorConfig, VipVisitorConfig, VisitorSpawConfig, VisitorWordConfig,
             BoothPropConfig, ShengwanLv, ServiceCountConfig, WorkerUnlockConfig, CarQualityConfig,
             BillBoardConfig, PartsConfig, TaskScheduleConfig, TaskConfig, TaskDialogConfig,
             EntrustTaskDialogConfig, TaskCardInfoConfig, LuckyTurntableDiamondConcumeConfig,
             LuckyTurntableRewordConfig, CarShowUnLookConfig, TaskCarNumConfig, OperationCenterConfig,
             VipShopBuyConfig, ChangeBillBoardNameConfig, TaskScheduleProgressRewordConfig,
             GasSkillLvupConfig, RestaurantSkillLvupConfig, GasConfig, RestaurantConfig,
             WorkShopBuildingLevelStar>();
        // Comes after the tables because LoadSections adds entries to the saved records for new
        // table rows.
        GetPlayerData();
    };

    return {
        {0, Read<RepairConfig>},
        {1, ReadInto(testWorkLevelUpConfiges)},
        {1, Read<WashConfig>},
        {1, Read<PaintConfig>},
        {1, Read<PerformanceConfig>},
        {1, Read<WorkerConfig>},
        {1, ReadByWorker(workerLevelUpConfigs)},
        {1, ReadInto(gasStationConfigs)},
        {1, ReadInto(autoPartsMarketConfigs)},
        {1, ReadInto(diamondConfigs)},
        {1, ReadInto(autoGuideConfigs)},
        {1, readDailies},
        {1, ReadByWorker(workersSkillLevelConfigs)},
        {1, ReadInto(missionConfigs)},
        {2, ReadInto(taskAssistantConfigs)},
        {1, ReadInto(milepostConfigs)},
        {0, ReadInto(raceCarConfigs)},
        {1, ReadInto(carHandbookConfigs)},
        {1, ReadInto(carLevelUpConfigs)},
        {1, ReadInto(achievementConfigs)},
        {1, ReadInto(dialogueConfigs)},
        {1, Read<MultConfig>},
        {0, Read<BuffConfig>},
        {0, Read<PaintSkillLvupConfig>},
        {0, Read<PerformanceSkillLvupConfig>},
        {0, Read<RepairSkillLvupConfig>},
        {0, Read<WashSkillLvupConfig>},
        {0, Read<LoginConfig>},
        {0, readTheRestAndTheSave},
        {1, [this] { InitDatas(); }},
    };
}

Task GameDataMgr::LoadConfigs() {
    // Kept in a local variable, so the closures survive the suspensions of the coroutine.
    const std::vector<LoadStep> steps = LoadSteps();
    FrameShare share(kLoadingShare);
    for (const LoadStep& step : steps) {
        try {
            step.work();
        } catch (const std::exception& error) {
            // A failed step ends the loading: later steps do not run, and configCount stays short
            // of its final value.
            Platform::Current().application->Fail(
                fmt::format("The game could not be loaded: {}", error.what()));
            co_return;
        }
        configCount += step.count;
        // The coroutine can pause only between steps, so a long step holds up its frame until it
        // is done.
        co_await share.NextStep();
    }
}

// Exceptions reach the caller here, whereas LoadConfigs reports them through the application.
void GameDataMgr::LoadAtOnce() {
    for (const LoadStep& step : LoadSteps()) {
        step.work();
        configCount += step.count;
    }
}

void GameDataMgr::InitDatas() {
    const GameConfig& config = GameConfig::Instance();
    // Relies on the step that collected the model names having run.
    carNames = allCarModelNames;
    unlockSpecialNeedPopularity = {
        {GUIDE_NEED_POPULARITY::AD, config.unlockADNeedPopularity},
        {GUIDE_NEED_POPULARITY::RACING, config.unlockRacingNeedPopularty},
        {GUIDE_NEED_POPULARITY::MARKET, config.unlockMarketNeedPopularty},
        {GUIDE_NEED_POPULARITY::USEDCAR_MARKET, config.unlockUsedCarMarketNeedPopularty},
        {GUIDE_NEED_POPULARITY::GASSTATION, config.unlockGasStationNeedPopularty},
    };
    effectNames = {
        {SERVICE_TYPE::REPAIR, {"OilStains", "Smoke01", "Smoke02", "Spark"}},
        {SERVICE_TYPE::WASH, {}},
        {SERVICE_TYPE::PAINT, {}},
        {SERVICE_TYPE::PERFORMANCE, {}},
    };

    // The order of these calls is the order of allSkills. Repair has the value 0, so its codes
    // equal the plain item ids.
    AddSkillCodes<RepairConfig>(SERVICE_TYPE::REPAIR, allSkills);
    AddSkillCodes<PaintConfig>(SERVICE_TYPE::PAINT, allSkills);
    AddSkillCodes<PerformanceConfig>(SERVICE_TYPE::PERFORMANCE, allSkills);
    AddSkillCodes<WashConfig>(SERVICE_TYPE::WASH, allSkills);

    usedCarConfig = GroupedBy<UsedCarConfig>(&UsedCarConfig::type);
    usedCarChatConfig = GroupedBy<UseCarTaskChatConfig>(&UseCarTaskChatConfig::type);
    useCarTaskConfig = GroupedBy<UseCarTaskConfig>(&UseCarTaskConfig::type);

    Buffs::Compute();
}

}  // namespace game
