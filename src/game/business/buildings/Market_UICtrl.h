#pragma once

#include "game/business/buildings/MarketUpgrade.h"
#include "game/business/buildings/Profit_Base.h"

namespace game {

/// "MarketUI": the supermarket's level, its income a minute and the price of the next level.
class Market_UICtrl : public Profit_Base {
private:
    void OnCreate() override;
    void SetProgress() override;
    void OnLevelUp() override;
    BigNumber LevelCost() const override { return upgrade.Price(); }
    Ref<Node> Sight() const override;

    MarketUpgrade upgrade;
};

}  // namespace game
