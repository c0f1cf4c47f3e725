#pragma once

#include "game/framework/windows/UICtrl.h"

namespace game {

/// The market of permanent upgrades that cost diamonds.
class DiamondShop_UICtrl : public UICtrl {
public:
    static DiamondShop_UICtrl& Open();
    /// Fills a scroll view with the upgrades, two to a line.
    static void ShowUpgrades(Node& scrollView);

    /// The other way to fill the window: a row of its own for each upgrade, made a few at a time.
    void CreateItems();
    void Close() override;

private:
    void OnCreate() override;
    Task IECreateItem();
};

}  // namespace game
