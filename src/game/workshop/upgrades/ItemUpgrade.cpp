#include "game/workshop/upgrades/ItemUpgrade.h"

#include <algorithm>

#include "game/data/GameDataMgr.h"
#include "game/data/tables/WorkshopTables.h"
#include "game/framework/events/EventMgr.h"
#include "game/workshop/upgrades/UpgradeReports.h"

namespace game {

const WorkshopConfigBase& ItemUpgrade::Item() const {
    return *GameDataMgr::Items(worker->SERVICE_TYPE).at(index);
}

std::string ItemUpgrade::IconPath() const {
    switch (worker->SERVICE_TYPE) {
        case SERVICE_TYPE::Canteen: return "Sprite/SpriteIcon/005_穿梭餐厅/" + Item().PictureName;
        case SERVICE_TYPE::Gastation: return "Sprite/SpriteIcon/003_汽油站/" + Item().PictureName;
        default: return "Sprite/ItemIcon/" + Item().PictureName;
    }
}

int ItemUpgrade::MaxLevel() const {
    return GameDataMgr::GetSkillLevelupMax(worker->SERVICE_TYPE, index + 1);
}

const SkillLvupConfigBase& ItemUpgrade::NextRow() const {
    const auto* next = GameDataMgr::GetSkillConfig(worker->SERVICE_TYPE, worker->NextId(index));
    return next != nullptr ? *next : Row();
}

bool ItemUpgrade::HasLevel() const {
    return GameDataMgr::Instance().Level() >= Row().NeedPopularity;
}

bool ItemUpgrade::HasMoney() const {
    return GameUtils::Compare(GameDataMgr::Instance().Money(), Row().NeedMoney);
}

bool ItemUpgrade::HasParts() const {
    return GameDataMgr::Instance().CarPart3() >= Row().Parts;
}

void ItemUpgrade::Buy() const {
    GameDataMgr& data = GameDataMgr::Instance();
    const SkillLvupConfigBase& price = Row();
    ++worker->skillItemLv.at(index);
    worker->buildingExp += Item().GetExp;
    data.SetCarPart3(data.CarPart3() - price.Parts);
    data.SpendMoney(price.NeedMoney);
    data.SaveWorkshopData();
    EventMgr::Instance().DispatchAtEndOfFrame(EventName::UPDATE_BUILDINGEXP, 0);
}

void ItemUpgrade::OnUnlock() const {
    Buy();
    const SERVICE_TYPE type = worker->SERVICE_TYPE;
    std::vector<int>& known = GameDataMgr::Instance().playerData->allUnlockSkills;
    const int code = SkillCode(type, index + 1);
    if (IsBay(type) && std::ranges::find(known, code) == known.end()) known.push_back(code);

    EventMgr::Instance().DispatchEvent(EventName::UNLOCK_NEW_SERVICE,
                                       std::map<SERVICE_TYPE, int>{{type, index}});
    UpgradeReports::ItemLearned(*worker);
}

void ItemUpgrade::LevelUp() const {
    Buy();
    EventMgr::Instance().DispatchEvent(EventName::ITEM_LEVELUP);
    UpgradeReports::ItemLevelled(*worker, index);
}

}  // namespace game
