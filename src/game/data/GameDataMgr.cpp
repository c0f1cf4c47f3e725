/*
 * Changes the player's currencies and answers lookups that combine the popularity, the tables and
 * the saved records. A `Set` function stores the value, saves it and then raises its event, while
 * the `Credit` functions stop after saving. The level and the income factors are worked out from
 * the popularity at each call, so no cached copy has to be kept in step. Lookups over table rows
 * rely on the tables' order and find nothing until loading has filled them.
 */
#include "game/data/GameDataMgr.h"

#include <fmt/format.h>
#include <algorithm>
#include <ranges>

#include "game/data/MissionReports.h"
#include "game/data/tables/CarTables.h"
#include "game/data/tables/WorkshopTables.h"
#include "game/framework/events/EventMgr.h"
#include "game/framework/events/EventName.h"
#include "game/services/analytics/AnalyticsEvent.h"
#include "game/workshop/records/UnlockCdData.h"
#include "game/workshop/records/WorkshopData.h"

namespace game {

namespace {

/// Popularity goes on growing at the top level, up to this many times what the top level needs: more than
/// years of play bring, while a value near the end of its type is plainly damage.
constexpr std::uint64_t kPopularityBeyondTopLevel = 1'000'000;

// Compares by value across signedness. A plain `>=` would turn a negative threshold into a huge
// unsigned number that no popularity reaches.
bool Reaches(std::uint64_t popularity, std::int64_t threshold) {
    return std::cmp_greater_equal(popularity, threshold);
}

/// The row of the player's level and the one after it; either may be null.
std::pair<const ShengwanLv*, const ShengwanLv*> LevelRows(std::uint64_t popularity) {
    const ShengwanLv* above = nullptr;
    // Goes from the top level down, with `above` trailing one row behind. With thresholds 0, 100
    // and 250, popularity 120 gives the rows of 100 and 250; popularity 300 gives the row of 250
    // and null.
    for (const ShengwanLv* row : GameConfigDataBase::GetConfigDatas<ShengwanLv>() | std::views::reverse) {
        if (Reaches(popularity, row->Shengwang)) return {row, above};
        above = row;
    }
    // Reached when the table is empty or even its first threshold is too high. A non-null second
    // row therefore implies a non-null first one.
    return {};
}

/// That of the first step above the popularity, or else of the last.
float StepFactor(const std::vector<PopularityStep>& steps, std::uint64_t popularity) {
    for (const PopularityStep& step : steps) {
        if (!Reaches(popularity, step.popularity)) return step.factor;
    }
    // Needs a list with at least one step.
    return steps.back().factor;
}

/// The two tables of a service kind.
struct ItemTables {
    Rows<WorkshopConfigBase> (*items)();
    const SkillLvupConfigBase* (*level)(const std::string& id);

    template <class Item, class Level>
    static ItemTables Of() {
        return {[] {
                    // A vector of derived row pointers does not convert to one of base pointers,
                    // so each call builds a new list. The rows themselves are not copied.
                    const auto& rows = GameConfigDataBase::GetConfigDatas<Item>();
                    return Rows<WorkshopConfigBase>(rows.begin(), rows.end());
                },
                [](const std::string& id) -> const SkillLvupConfigBase* {
                    return GameConfigDataBase::GetConfigData<Level>(id);
                }};
    }
};

std::optional<ItemTables> TablesOf(SERVICE_TYPE type) {
    switch (type) {
        case SERVICE_TYPE::REPAIR: return ItemTables::Of<RepairConfig, RepairSkillLvupConfig>();
        case SERVICE_TYPE::PAINT: return ItemTables::Of<PaintConfig, PaintSkillLvupConfig>();
        case SERVICE_TYPE::PERFORMANCE:
            return ItemTables::Of<PerformanceConfig, PerformanceSkillLvupConfig>();
        case SERVICE_TYPE::WASH: return ItemTables::Of<WashConfig, WashSkillLvupConfig>();
        case SERVICE_TYPE::Canteen: return ItemTables::Of<RestaurantConfig, RestaurantSkillLvupConfig>();
        case SERVICE_TYPE::Gastation: return ItemTables::Of<GasConfig, GasSkillLvupConfig>();
        default: return std::nullopt;
    }
}

}  // namespace

GameDataMgr::GameDataMgr() {
    World::Current().beforeCommit.Add({this, &GameDataMgr::FinishTransaction});
}

void GameDataMgr::EarnMoney(const BigNumber& amount) {
    // Missions and analytics take a plain 64-bit number, but the balance below adds the
    // `BigNumber` itself and does not depend on this conversion.
    const std::int64_t earned = GameUtils::ListToNum(amount);
    MissionReports::Instance().MoneyMission(earned);
    AnalyticsEvent::Money_All(earned);
    SetMoney(GameUtils::Add(money, amount));
}

void GameDataMgr::EarnMoney(std::int64_t amount) {
    EarnMoney(GameUtils::NumToList(amount));
}

void GameDataMgr::SpendMoney(const BigNumber& price) {
    // Does not check the balance: 50 less a price of 80 is negative, which `SetMoney` stores as 0.
    SetMoney(GameUtils::Sub(money, price));
}

void GameDataMgr::SpendMoney(std::int64_t price) {
    SpendMoney(GameUtils::NumToList(price));
}

void GameDataMgr::SetMoney(BigNumber total) {
    // Throws before anything changes, so a malformed total leaves the balance, the save and the
    // listeners untouched.
    if (total.groups.empty()) throw std::invalid_argument("the player's money needs at least one group");
    money = total.IsNegative() ? BigNumber() : std::move(total);
    SaveMoney();
    EventMgr::Instance().DispatchAtEndOfFrame(EventName::UPDATE_MONEY, money);
}

void GameDataMgr::SetPopularity(std::uint64_t total) {
    popularity = std::min(total, PopularityReach());
    SavePopularity();
    EventMgr::Instance().DispatchEvent(EventName::UPDATE_POPULARITY);
    // The mission hears the total as requested, before the cap. One beyond the signed range is not
    // reported, since the cast would make it negative.
    if (std::in_range<std::int64_t>(total))
        MissionReports::Instance().PopularityMission(static_cast<std::int64_t>(total));
}

void GameDataMgr::SetDiamond(std::int64_t total) {
    // Stores first, so that a listener that reads `Diamond()` during the event sees the new total.
    StoreDiamond(total);
    EventMgr::Instance().DispatchEvent(EventName::UPDATE_DIAMOND, total);
}

void GameDataMgr::StoreDiamond(std::int64_t total) {
    // During this report `diamond` still holds the previous total; the new one is in the argument.
    MissionReports::Instance().DiamondMission(total);
    diamond = total;
    SaveDiamond();
}

void GameDataMgr::SetCarPart3(std::int64_t total) {
    carPart3 = total;
    SaveCarpart();
    EventMgr::Instance().DispatchEvent(EventName::UPDATE_CAR_PARTS);
}

void GameDataMgr::CreditPopularity(std::int64_t amount) {
    // A negative amount counts as 0, so this never takes popularity away. The sum saturates before
    // the cap is applied, because a wrapped sum would come out small and slip under it.
    popularity = std::min(SaturatingAdd(popularity, std::max<std::int64_t>(amount, 0)), PopularityReach());
    SavePopularity();
}

void GameDataMgr::CreditDiamond(std::int64_t amount) {
    StoreDiamond(SaturatingAdd(diamond, amount));
}

void GameDataMgr::CreditCarPart3(std::int64_t amount) {
    carPart3 = SaturatingAdd(carPart3, amount);
    SaveCarpart();
}

std::uint64_t GameDataMgr::PopularityReach() {
    const auto& levels = GameConfigDataBase::GetConfigDatas<ShengwanLv>();
    // Takes the last row as the top level. The inner `max` keeps a negative threshold from
    // becoming a huge unsigned one.
    const std::uint64_t top = levels.empty() ? 0 : std::max(levels.back()->Shengwang, 0);
    // At least 1 goes into the product, so an empty table still allows a popularity of 1,000,000
    // instead of forcing it to 0. The largest `int` threshold gives about 2.1e15, far from
    // overflowing.
    return std::max<std::uint64_t>(top, 1) * kPopularityBeyondTopLevel;
}

int GameDataMgr::Level() const {
    const ShengwanLv* row = LevelRows(popularity).first;
    return row != nullptr ? row->lv : 1;
}

float GameDataMgr::LevelPrg() const {
    const auto [row, next] = LevelRows(popularity);
    if (next == nullptr) return 1;
    // The player has reached `row` but not `next`, so the divisor is above 0 and the result stays
    // below 1. Popularity 120 between 100 and 250 gives 20 / 150, about 0.13.
    return static_cast<float>(popularity - row->Shengwang) /
           static_cast<float>(next->Shengwang - row->Shengwang);
}

std::string GameDataMgr::LevelPrgStr() const {
    const auto [row, next] = LevelRows(popularity);
    if (next == nullptr) return {};
    return fmt::format("{}/{}", popularity - row->Shengwang, next->Shengwang - row->Shengwang);
}

const SkillLvupConfigBase* GameDataMgr::GetSkillConfig(SERVICE_TYPE type, const std::string& id) {
    const auto tables = TablesOf(type);
    return tables ? tables->level(id) : nullptr;
}

const WorkshopConfigBase* GameDataMgr::GetShopConfig(SERVICE_TYPE type, const std::string& id) {
    if (type == SERVICE_TYPE::Canteen || type == SERVICE_TYPE::Gastation) return nullptr;
    // The list is a temporary copy, but its pointers lead to the tables' own rows, so the returned
    // one stays valid after the loop.
    for (const WorkshopConfigBase* item : Items(type)) {
        if (item->id == id) return item;
    }
    return nullptr;
}

Rows<WorkshopConfigBase> GameDataMgr::Items(SERVICE_TYPE type) {
    const auto tables = TablesOf(type);
    return tables ? tables->items() : Rows<WorkshopConfigBase>();
}

int GameDataMgr::ItemsCount(SERVICE_TYPE type) {
    return static_cast<int>(Items(type).size());
}

int GameDataMgr::ItemsCountByBuildingLevel(SERVICE_TYPE type, int level) {
    return static_cast<int>(
        std::ranges::count_if(Items(type), [&](auto item) { return item->UnlockLv <= level; }));
}

int GameDataMgr::GetSkillLevelupMax(SERVICE_TYPE type, int skillId) {
    // Probes the ids "7_0", "7_1" and so on for skill 7 until one is missing. Rows up to "7_3"
    // make the count 4 and the result 3. Levels must be numbered without a gap, as those after one
    // are not seen.
    int levels = 0;
    while (GetSkillConfig(type, fmt::format("{}_{}", skillId, levels)) != nullptr) ++levels;
    return levels - 1;
}

CarQuality GameDataMgr::StringToQuality(std::string_view grade) {
    constexpr std::pair<std::string_view, CarQuality> kGrades[] = {{"C", CarQuality::C},
                                                                   {"B", CarQuality::B},
                                                                   {"A", CarQuality::A},
                                                                   {"S", CarQuality::S},
                                                                   {"SS", CarQuality::SS}};
    for (const auto& [name, quality] : kGrades) {
        // The match is exact, so lower case or a stray space gives `None`.
        if (name == grade) return quality;
    }
    return CarQuality::None;
}

float GameDataMgr::TestingWorkerConsume(int stage) {
    for (const StageToConsume& entry : GameConfig::Instance().testingStageToConsume | std::views::reverse) {
        if (entry.stage <= stage) return entry.num;
    }
    return 1;
}

float GameDataMgr::GetMoneyByPopularty() const {
    return StepFactor(GameConfig::Instance().getMoneyByPopularty, popularity);
}

float GameDataMgr::UsedCarByPopularity() const {
    return StepFactor(GameConfig::Instance().usedCarByPolularty, popularity);
}

int GameDataMgr::UsedcarMaxCarIndex() const {
    // Stops at the first car out of reach, even if a later one needs less. With needs of 0, 50,
    // 200 and 80, popularity 100 gives index 1.
    const auto beyond = std::ranges::find_if(
        autoGuideConfigs, [&](auto car) { return !Reaches(popularity, car->NeedPopularity); });
    // Gives 0 also when no car is within reach or the table is empty, so the index alone does not
    // prove that there is such a car.
    return std::max(static_cast<int>(beyond - autoGuideConfigs.begin()) - 1, 0);
}

bool GameDataMgr::HasCarhandbookTips() const {
    const std::vector<bool>& shown = playerData->autoguideIsShow;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // Flags and rows pair up by index. `at` throws if an unshown flag has no row, and cars
        // beyond the end of the flags are not considered.
        if (!shown[i] && Reaches(popularity, autoGuideConfigs.at(i)->NeedPopularity)) return true;
    }
    return false;
}

std::int64_t GameDataMgr::Average() const {
    std::int64_t sum = 0;
    for (const SERVICE_TYPE type : kBayOrder) sum += workshopData->AverageRevenue(type).money;
    return sum;
}

TrafficFlowFromTime GameDataMgr::TrafficFlow() const {
    for (const TrafficFlowFromTime& entry :
         GameConfig::Instance().trafficFlowFromTimes | std::views::reverse) {
        // After 700 seconds of play the entry of 300 applies: a flow time of 2 seconds and 2
        // waiting cars.
        if (entry.gameTime <= playerData->gameTimeNum) return entry;
    }
    return {};
}

int GameDataMgr::GetUnlockCD(WORK_SPACE space) const {
    return unlockCdData->mDict.contains(space) ? unlockCdData->mDict.at(space) : 0;
}

void GameDataMgr::SetUnlockCD(WORK_SPACE space, int seconds) {
    // The check keeps `[]` from inserting a countdown for a kind that has none.
    if (unlockCdData->mDict.contains(space)) unlockCdData->mDict[space] = seconds;
}

}  // namespace game
