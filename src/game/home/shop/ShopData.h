#pragma once

#include <boost/describe.hpp>

#include "game/Prelude.h"

namespace game {

enum class VipType { None, MonthCard, WeekCard };
BOOST_DESCRIBE_ENUM(VipType, None, MonthCard, WeekCard)

/// The membership, and what has been taken from the shop.
struct ShopData {
    bool isFirstBuyMorthVIP = false;  ///< The month card has been taken before.
    bool isFirstBuyWeekCardVIP = false;
    bool isVipState = false;
    DateTime buyVipTime;         ///< The start of the membership's period.
    DateTime getRewordTime;      ///< The last grant.
    int getRewordTimeCount = 0;  ///< Grants in this period.
    VipType vipType = VipType::None;
    bool isGetGift_Newcomerpackage = false;
    std::vector<std::string> diamFirstDoubleList;  ///< The packs whose first-purchase doubling is used up.

    // Packs taken by ad on the day of the last one
    int diamAdCount = 0;
    DateTime lastDiamAdTime;
    int moneyAdCount = 0;
    DateTime lastMoneyAdTime;

    // Week and month cards granted, for analytics
    int nBuy7 = 0;
    int nBuy30 = 0;

    /// The first day on which the membership no longer runs.
    DateTime EndDate() const;
    bool IsHasVipTime() const { return Time::Now() < EndDate(); }
    /// A running month card gives the rewards of videos without the videos.
    bool isSkipADByVipMonth() const { return vipType == VipType::MonthCard && IsHasVipTime(); }
};
BOOST_DESCRIBE_STRUCT(ShopData, (),
                      (isFirstBuyMorthVIP, isFirstBuyWeekCardVIP, isVipState, buyVipTime, getRewordTime,
                       getRewordTimeCount, vipType, isGetGift_Newcomerpackage, diamFirstDoubleList,
                       diamAdCount, lastDiamAdTime, moneyAdCount, lastMoneyAdTime, nBuy7, nBuy30))

}  // namespace game
