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
    /// Whether the held card runs and has not been collected today.
    bool CheckTimeIsGetReword() const;
    /// A player without a card may take either; a member only the held one, once a day.
    bool CanTake(VipType card) const { return !isVipState || (vipType == card && CheckTimeIsGetReword()); }
    /// Books a grant, which starts a new period even when the card is held already.
    void StartPeriod(VipType card);
    /// Whole days only, so a new period has one less than its length.
    int GetDaysRemaining() const;
    /// The days of the period that were not collected.
    int GetVipCount() const;
    void ResetVip();

    bool HasUsedDoubling(const std::string& packId) const;
    static bool CheckIsSameDay(DateTime checkTime) { return checkTime.Date() == Time::Now().Date(); }
};
BOOST_DESCRIBE_STRUCT(ShopData, (),
                      (isFirstBuyMorthVIP, isFirstBuyWeekCardVIP, isVipState, buyVipTime, getRewordTime,
                       getRewordTimeCount, vipType, isGetGift_Newcomerpackage, diamFirstDoubleList,
                       diamAdCount, lastDiamAdTime, moneyAdCount, lastMoneyAdTime, nBuy7, nBuy30))

}  // namespace game
