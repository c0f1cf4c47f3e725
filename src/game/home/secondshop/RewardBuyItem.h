#pragma once

#include "game/framework/time/SecondBeat.h"
#include "game/framework/windows/UICtrl.h"

namespace game {

struct RewardShopBuyConfig;

/// A gift of the second shop. The free one can be taken once a day.
class RewardBuyItem : public UICtrl {
public:
    void Init(const RewardShopBuyConfig& row);

private:
    bool IsFreePack() const;
    void Tick() override;
    void Buy();
    /// The pack, once nothing stands in the way.
    void Deliver();
    /// Says whether this is the free gift and it has been taken today.
    bool RefreshCooldown();

    const RewardShopBuyConfig* gift = nullptr;
    SecondBeat second;
};

}  // namespace game
