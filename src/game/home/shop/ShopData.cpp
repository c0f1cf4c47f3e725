#include "game/home/shop/ShopData.h"

namespace game {
namespace {

constexpr int kMonthCardDays = 30;
constexpr int kWeekCardDays = 7;

}  // namespace

DateTime ShopData::EndDate() const {
    if (vipType == VipType::None) return {};
    return buyVipTime.Date().AddDays(vipType == VipType::MonthCard ? kMonthCardDays : kWeekCardDays);
}

}  // namespace game
