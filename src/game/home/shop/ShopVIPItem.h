#pragma once

#include "game/home/shop/MembershipCard.h"
#include "game/home/shop/ShopEntry.h"

namespace game {

struct VipShopBuyConfig;

/// The week card or the month card. Its first grant brings a car; after that it is collected daily.
class ShopVIPItem : public ShopEntry {
public:
    void Init(const VipShopBuyConfig& row);
    /// The look of a card that cannot be had, because the other is held.
    void CloseBuy();

    const VipShopBuyConfig* curData = nullptr;

private:
    void ShowRewards();
    void ShowHeld();
    /// Grants the card, which costs nothing here, while it can be taken.
    void Buy2();
    /// Starts a new period with its rewards.
    void Grant();
    void PayGrant();
    void ReportGrant();

    const MembershipCard* card = nullptr;
    VipReward firstReward;
    VipReward dailyReward;
    // Fixed when the shop opens
    std::int64_t moneyNumber = 0;
    std::int64_t dailyMoneyNumber = 0;
};

}  // namespace game
