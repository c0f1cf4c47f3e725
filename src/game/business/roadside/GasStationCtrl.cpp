/*
 * Works out the gas station's pile amount from the saved level record and makes its shop node
 * answer taps. Everything else about running the pumps comes from the base class.
 */
#include "game/business/roadside/GasStationCtrl.h"

#include <cmath>

#include "game/business/buildings/OtherBuildData.h"
#include "game/business/roadside/GasStation_OnClick.h"
#include "game/data/GameDataMgr.h"
#include "game/data/PlayerData.h"
#include "game/workshop/buffs/BuffMgr.h"

namespace game {

void GasStationCtrl::OnCreate() {
    RoadsideCtrl::OnCreate();
    if (const Ref<Node> shop = GetNode().Find("Shop")) shop->GetOrAdd<GasStation_OnClick>();
}

std::int64_t GasStationCtrl::Money() const {
    const GameDataMgr& data = GameDataMgr::Instance();
    // With money 105 and a bonus of 0.25 this is 131.25; the fraction is cut, so IsVipGold gets
    // 131.
    const float withUpgrade = static_cast<float>(data.otherBuildData->gasStationData.money) *
                              (1 + BuffMgr::Instance().diamondGasRevenue);
    return data.playerData->IsVipGold(Saturate(std::trunc(withUpgrade)));
}

}  // namespace game
