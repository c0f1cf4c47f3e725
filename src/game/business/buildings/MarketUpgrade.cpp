/*
 * Prices and buys the supermarket's next level by moving the saved index that `MarketCtrl::Row`
 * reads, so the income follows a purchase at once.
 */
#include "game/business/buildings/MarketUpgrade.h"

#include "game/business/buildings/MarketCtrl.h"
#include "game/business/buildings/OtherBuildData.h"
#include "game/data/GameDataMgr.h"
#include "game/data/tables/BusinessTables.h"
#include "game/services/analytics/AnalyticsEvent.h"
#include "game/workshop/buffs/BuffMgr.h"

namespace game {

namespace {

int& Index() {
    return GameDataMgr::Instance().otherBuildData->autoPartsMarketData.levelIndex;
}

}  // namespace

bool MarketUpgrade::IsAtTop() const {
    return Index() >= static_cast<int>(GameDataMgr::Instance().autoPartsMarketConfigs.size()) - 1;
}

BigNumber MarketUpgrade::Price() const {
    // The price stands in the present row, not the next one. A discount of 0.1 leaves 0.9 of it.
    return GameUtils::Mult(GameUtils::NumToList(MarketCtrl::Row().NeedMoney),
                           1 - BuffMgr::Instance().diamondMarketLevelup);
}

Terms MarketUpgrade::Ask() const {
    return {.isAtTop = IsAtTop(), .prices = {game::Price::Money(Price())}};
}

std::optional<Refusal> MarketUpgrade::Buy() const {
    return Take([] {
        GameDataMgr& data = GameDataMgr::Instance();
        Index() = std::min(Index() + 1, static_cast<int>(data.autoPartsMarketConfigs.size()) - 1);
        data.SaveOtherBuildData();
        // Read after the raise and counted from 1: going from index 4 to 5 reports 6.
        AnalyticsEvent::event_Supermarket_level_up(Index() + 1);
    });
}

}  // namespace game
