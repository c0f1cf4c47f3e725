/*
 * Sells the next level of one service item of a worker. The row of the present level holds the
 * price of leaving it, so Ask and the Has checks read the same Row. OnUnlock and LevelUp both hand
 * Deliver to Take, and announce the purchase only if Take gives no refusal.
 */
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
    // The level table numbers items from 1, while index counts from 0.
    return GameDataMgr::GetSkillLevelupMax(worker->SERVICE_TYPE, index + 1);
}

const SkillLvupConfigBase& ItemUpgrade::NextRow() const {
    const auto* next = GameDataMgr::GetSkillConfig(worker->SERVICE_TYPE, worker->NextId(index));
    return next != nullptr ? *next : Row();
}

Terms ItemUpgrade::Ask() const {
    const SkillLvupConfigBase& row = Row();
    return {.isAtTop = IsAtTop(),
            .needLevel = row.NeedPopularity,
            .prices = {Price::Money(row.NeedMoney), Price::Parts(row.Parts)}};
}

bool ItemUpgrade::HasLevel() const {
    return GameDataMgr::Instance().Level() >= Row().NeedPopularity;
}

bool ItemUpgrade::HasMoney() const {
    return Wallet::Has(Price::Money(Row().NeedMoney));
}

bool ItemUpgrade::HasParts() const {
    return Wallet::Has(Price::Parts(Row().Parts));
}

// Raises the level, gives the place the item's experience and then saves, so that both changes are
// in the same save. That experience is what StarUpgrade spends.
void ItemUpgrade::Deliver() const {
    ++worker->skillItemLv.at(index);
    worker->buildingExp += Item().GetExp;
    GameDataMgr::Instance().SaveWorkshopData();
    EventMgr::Instance().DispatchAtEndOfFrame(EventName::UPDATE_BUILDINGEXP);
}

std::optional<Refusal> ItemUpgrade::OnUnlock() const {
    if (const std::optional<Refusal> why = Take([this] { Deliver(); })) return why;
    const SERVICE_TYPE type = worker->SERVICE_TYPE;
    std::vector<int>& known = GameDataMgr::Instance().playerData->allUnlockSkills;
    const int code = SkillCode(type, index + 1);
    // OnUnlock also sells later levels of an item already learned, so the search keeps its code
    // from being listed twice. The code is built from index + 1, whereas the event below carries
    // the index itself.
    if (IsBay(type) && std::ranges::find(known, code) == known.end()) known.push_back(code);

    EventMgr::Instance().DispatchEvent(EventName::UNLOCK_NEW_SERVICE,
                                       std::map<SERVICE_TYPE, int>{{type, index}});
    UpgradeReports::ItemLearned(*worker);
    return std::nullopt;
}

std::optional<Refusal> ItemUpgrade::LevelUp() const {
    if (const std::optional<Refusal> why = Take([this] { Deliver(); })) return why;
    EventMgr::Instance().DispatchEvent(EventName::ITEM_LEVELUP);
    // Must follow Take, because the report reads the item's level from the worker and needs the
    // new one.
    UpgradeReports::ItemLevelled(*worker, index);
    return std::nullopt;
}

}  // namespace game
