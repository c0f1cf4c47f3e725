#include "game/workshop/upgrades/StarUpgrade.h"

#include "game/data/GameDataMgr.h"
#include "game/data/tables/WorkshopTables.h"
#include "game/workshop/records/WorkshopData.h"

namespace game {

int StarUpgrade::NeedExp() const {
    return WorkshopData::GetWorkShopBuildingLevelStar(worker->SERVICE_TYPE)
        .LvStarExp.at(worker->buildingLevel - 1);
}

int StarUpgrade::Price() const {
    return WorkshopData::GetWorkShopBuildingLevelStar(worker->SERVICE_TYPE)
        .NeedMoney.at(worker->buildingLevel - 1);
}

bool StarUpgrade::IsAtTop() const {
    return worker->buildingLevel >= GameConfig::Instance().buildingLvLimit;
}

bool StarUpgrade::CanBuy() const {
    return !IsAtTop() && worker->buildingExp >= NeedExp() &&
           GameUtils::Compare(GameDataMgr::Instance().Money(), Price());
}

void StarUpgrade::Buy() const {
    GameDataMgr& data = GameDataMgr::Instance();
    const int price = Price();
    worker->buildingExp -= NeedExp();
    ++worker->buildingLevel;
    data.SpendMoney(price);
    data.SaveWorkshopData();
}

}  // namespace game
