/*
 * Works out a worker's identity, table rows and earnings from its service type, place and levels.
 * `Init` must come first, since it sets the index and the skill list that the lookups use. An
 * item's position and level form a text id, through which `ItemRow` finds its row, and the sums
 * over the learned items feed both revenue figures.
 */
#include "game/workshop/records/WorkerData.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "game/data/GameDataMgr.h"
#include "game/data/tables/WorkshopTables.h"

namespace game {

namespace {

// The item is counted from 1 in the id: index 2 at level 4 gives "3_4". The buffer fits two ints
// of up to 11 characters and the underscore.
std::string LevelId(int itemIndex, int level) {
    // Written out by hand, as the revenue of a worker reads it for every item learned.
    std::array<char, 2 * std::numeric_limits<int>::digits10 + 5> text{};
    char* end = std::to_chars(text.data(), text.data() + text.size(), itemIndex + 1).ptr;
    *end++ = '_';
    end = std::to_chars(end, text.data() + text.size(), level).ptr;
    return {text.data(), end};
}

struct LearnedItems {
    int count = 0;
    std::int64_t money = 0;
    int popularity = 0;
};

LearnedItems SumLearned(const WorkerData& worker) {
    LearnedItems sum;
    for (int item = 0; item < std::ssize(worker.skillItemLv); ++item) {
        // Level 0 means not learned. Such items are skipped before `ItemRow`, which throws when an
        // id has no row.
        if (worker.skillItemLv[item] <= 0) continue;
        const SkillLvupConfigBase& row = worker.ItemRow(item);
        ++sum.count;
        sum.money += row.GetMoney;
        sum.popularity += row.GetPopularity;
    }
    return sum;
}

}  // namespace

int WorkerData::FirstId(game::SERVICE_TYPE type) {
    switch (type) {
        case SERVICE_TYPE::REPAIR: return 2;
        case SERVICE_TYPE::PAINT: return 8;
        case SERVICE_TYPE::PERFORMANCE: return 11;
        case SERVICE_TYPE::WASH: return 13;
        case SERVICE_TYPE::Canteen: return 24;
        case SERVICE_TYPE::Gastation: return 28;
        default: return 0;
    }
}

void WorkerData::Init(game::SERVICE_TYPE type, int placeIndex) {
    SERVICE_TYPE = type;
    // The third repair bay has `placeIndex` 2 and so index 4; its level and skill rows are under
    // key 5, as those tables are read at `index + 1`.
    if (type != SERVICE_TYPE::NONE) index = FirstId(type) + placeIndex;
    skillItemLv.assign(GameDataMgr::ItemsCount(type), 0);
    // A new worker knows the first item of its kind and no other.
    if (!skillItemLv.empty()) skillItemLv.front() = 1;
}

std::string WorkerData::ItemId(int itemIndex) const {
    return LevelId(itemIndex, skillItemLv.at(itemIndex));
}

std::string WorkerData::NextId(int itemIndex) const {
    return LevelId(itemIndex, skillItemLv.at(itemIndex) + 1);
}

bool WorkerData::CanDo(game::SERVICE_TYPE type, int itemIndex) const {
    // The type is compared first, because an index from another kind's table could lie outside
    // this list and make `at` throw.
    return type == SERVICE_TYPE && skillItemLv.at(itemIndex) > 0;
}

const WorkerLevelUpConfig& WorkerData::LevelRow() const {
    return *GameDataMgr::Instance().workerLevelUpConfigs.at(index + 1).at(levelIndex);
}

const WorkersSkillLevelConfig& WorkerData::SkillRow() const {
    return *GameDataMgr::Instance().workersSkillLevelConfigs.at(index + 1).at(skillIndex);
}

const SkillLvupConfigBase& WorkerData::ItemRow(int itemIndex) const {
    const std::string id = ItemId(itemIndex);
    const SkillLvupConfigBase* row = GameDataMgr::GetSkillConfig(SERVICE_TYPE, id);
    if (row == nullptr) throw TableError(fmt::format("worker {} has no item level {}", index, id));
    return *row;
}

std::int64_t WorkerData::JobRevenue() const {
    const auto items = static_cast<float>(SumLearned(*this).money);
    // Covers all learned items together and rounds up: 100 and 141 with a ratio of 0.5 give 361.5,
    // so 362.
    return Saturate(std::ceil(items * (1 + SkillRow().MoneyPromotionRatio)));
}

MoneyPopulerity WorkerData::GetRevenue() const {
    const LearnedItems items = SumLearned(*this);
    if (items.count == 0) return {};
    // The average drops its fraction before the promotion: 241 over 2 items gives 120, and a ratio
    // of 0.5 makes that 180.
    const std::int64_t wholeAverage = items.money / items.count;
    return {Saturate((1 + SkillRow().MoneyPromotionRatio) * static_cast<float>(wholeAverage)),
            items.popularity / items.count};
}

}  // namespace game
