#include "game/workshop/records/WorkerData.h"

#include <fmt/format.h>

#include "game/data/GameDataMgr.h"
#include "game/data/tables/WorkshopTables.h"

namespace game {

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
    if (type != SERVICE_TYPE::NONE) index = FirstId(type) + placeIndex;
    skillItemLv.assign(GameDataMgr::ItemsCount(type), 0);
    if (!skillItemLv.empty()) skillItemLv.front() = 1;
}

std::string WorkerData::ItemId(int itemIndex) const {
    return fmt::format("{}_{}", itemIndex + 1, skillItemLv.at(itemIndex));
}

std::string WorkerData::NextId(int itemIndex) const {
    return fmt::format("{}_{}", itemIndex + 1, skillItemLv.at(itemIndex) + 1);
}

bool WorkerData::CanDo(game::SERVICE_TYPE type, int itemIndex) const {
    return type == SERVICE_TYPE && skillItemLv.at(itemIndex) > 0;
}

std::pair<int, int> WorkerData::GetRevenue() const {
    int count = 0;
    std::int64_t money = 0;
    std::int64_t popularity = 0;
    for (int item = 0; item < std::ssize(skillItemLv); ++item) {
        if (skillItemLv[item] <= 0) continue;
        const SkillLvupConfigBase& row = ItemRow(item);
        ++count;
        money += row.GetMoney;
        popularity += row.GetPopularity;
    }
    if (count == 0) return {0, 0};
    return {Saturate<int>((1 + SkillRow().MoneyPromotionRatio) * static_cast<float>(money / count)),
            Saturate<int>(static_cast<float>(popularity) / static_cast<float>(count))};
}

const SkillLvupConfigBase& WorkerData::ItemRow(int itemIndex) const {
    const std::string id = ItemId(itemIndex);
    if (const SkillLvupConfigBase* row = GameDataMgr::GetSkillConfig(SERVICE_TYPE, id)) return *row;
    throw TableError(fmt::format("worker {} has no item level \"{}\"", index, id));
}

const WorkerLevelUpConfig& WorkerData::LevelRow() const {
    return *GameDataMgr::Instance().workerLevelUpConfigs.at(index + 1).at(levelIndex);
}

const WorkersSkillLevelConfig& WorkerData::SkillRow() const {
    return *GameDataMgr::Instance().workersSkillLevelConfigs.at(index + 1).at(skillIndex);
}

}  // namespace game
