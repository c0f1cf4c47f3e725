#pragma once

#include "engine/tween/Tween.h"
#include "game/framework/windows/UICtrl.h"
#include "game/home/upgrades/DiamondUpgrade.h"

namespace game {

/// A card of the upgrade market. The list reuses it for one upgrade after another.
class DiamondShopItem : public UICtrl {
public:
    void Init(int index);

private:
    void OnCreate() override;
    void Tick() override;
    void OnLevelUp();
    void SetProgress();
    void SetButton();

    DiamondUpgrade upgrade{0};
    std::int64_t shownDiamonds = 0;  ///< What the player had when the button was last coloured.
    Tween filling;
};

}  // namespace game
