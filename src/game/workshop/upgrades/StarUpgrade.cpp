/*
 * Sells a place's next star for money, once the place has gathered enough experience. Both needs
 * come from the kind's star row, indexed by the present star.
 */
#include "game/workshop/upgrades/StarUpgrade.h"

#include "game/data/GameDataMgr.h"
#include "game/data/tables/WorkshopTables.h"
#include "game/workshop/records/WorkshopData.h"

namespace game {

int StarUpgrade::NeedExp() const {
    // Stars count from 1 and the list from 0, so a place with 1 star reads element 0.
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

Terms StarUpgrade::Ask() const {
    // Leaves before NeedExp and Price look up an entry for a star beyond the limit.
    if (IsAtTop()) return {.isAtTop = true};
    return {.isOpen = worker->buildingExp >= NeedExp(), .prices = {game::Price::Money(Price())}};
}

std::optional<Refusal> StarUpgrade::Buy() const {
    return Take([this] {
        // Must come before the star is raised, or NeedExp would read the following star's need.
        // The surplus stays: 130 less a need of 100 leaves 30.
        worker->buildingExp -= NeedExp();
        ++worker->buildingLevel;
        GameDataMgr::Instance().SaveWorkshopData();
    });
}

}  // namespace game
