#pragma once

#include "game/home/shop/ShopData.h"

namespace game {

/// A reward column of `VipShopBuyConfig`. What it leaves out is 0.
struct VipReward {
    /// Reads pairs such as "1-60|2-100|3-12".
    static VipReward Parse(std::string_view column);

    int money = 0;  ///< Minutes of income in the shop, but a plain amount in the payout of an ended card.
    int diamonds = 0;
    int carId = 0;
};

/// What the week card and the month card differ in, beside their rewards.
struct MembershipCard {
    /// Both throw `std::out_of_range` when there is no such card.
    static const MembershipCard& Of(VipType type);
    static const MembershipCard& Lasting(int days);

    VipType type;
    int days;
    const char* rowId;

    // The least money that a grant pays, whatever the income
    std::int64_t firstMoneyFloor;
    std::int64_t dailyMoneyFloor;

    bool ShopData::*wasTaken;
    int ShopData::*grants;
    const char* userProperty;
    const char* milestone;
};

}  // namespace game
