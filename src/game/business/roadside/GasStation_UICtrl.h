#pragma once

#include "game/business/buildings/Profit_Base.h"
#include "game/business/roadside/GasStationUpgrade.h"

namespace game {

/// "GasStationUI": the gas station's own level, its income a minute and the price of the next level.
/// Customers pay by the first attendant alone, so the level changes nothing that they pay.
class GasStation_UICtrl : public Profit_Base {
private:
    void OnCreate() override;
    void SetProgress() override;
    void OnLevelUp() override;
    BigNumber LevelCost() const override { return upgrade.Price(); }
    Ref<Node> Sight() const override;

    GasStationUpgrade upgrade;
};

}  // namespace game
