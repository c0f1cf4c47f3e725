#pragma once

#include "game/framework/time/SecondBeat.h"
#include "game/framework/windows/UICtrl.h"

namespace game {

struct DiamondShopBuyConfig;

/// A pack of the second shop. One of diamonds has to cool down before it can be had again.
class DiamondBuyItem : public UICtrl {
public:
    void Init(const DiamondShopBuyConfig& row);

private:
    void Tick() override;
    void Buy();
    /// The pack, once paid for.
    void Deliver();
    /// Forgets a cooldown that has ended, and says whether one still runs.
    bool RefreshCooldown();

    const DiamondShopBuyConfig* pack = nullptr;
    SecondBeat second;
};

}  // namespace game
