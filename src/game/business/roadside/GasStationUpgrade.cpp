/*
 * Sells the station's next level by moving an index through the config table. The price, the top
 * check and the purchase read that same saved index.
 */
#include "game/business/roadside/GasStationUpgrade.h"

#include "game/business/buildings/OtherBuildData.h"
#include "game/data/GameDataMgr.h"
#include "game/data/tables/BusinessTables.h"
#include "game/services/analytics/AnalyticsEvent.h"
#include "game/workshop/buffs/BuffMgr.h"

namespace game {

namespace {

// Returned by reference, so assigning to it in Buy changes the saved record itself.
int& Index() {
    return GameDataMgr::Instance().otherBuildData->gasStationData.levelIndex;
}

int LastIndex() {
    return static_cast<int>(GameDataMgr::Instance().gasStationConfigs.size()) - 1;
}

}  // namespace

const GasStationConfig& GasStationUpgrade::Row() {
    // The clamp lets a saved index beyond the table read the last row.
    return *GameDataMgr::Instance().gasStationConfigs.at(std::clamp(Index(), 0, LastIndex()));
}

bool GasStationUpgrade::IsAtTop() const {
    return Index() >= LastIndex();
}

BigNumber GasStationUpgrade::Price() const {
    return GameUtils::Mult(GameUtils::NumToList(Row().NeedMoney), 1 - BuffMgr::Instance().diamondGasLevelup);
}

Terms GasStationUpgrade::Ask() const {
    return {.isAtTop = IsAtTop(), .prices = {game::Price::Money(Price())}};
}

std::optional<Refusal> GasStationUpgrade::Buy() const {
    return Take([] {
        // With 100 rows, index 98 becomes 99, where min holds it, and the event reports 100.
        Index() = std::min(Index() + 1, LastIndex());
        GameDataMgr::Instance().SaveOtherBuildData();
        AnalyticsEvent::event_Gas_level_up(Index() + 1);
    });
}

}  // namespace game
