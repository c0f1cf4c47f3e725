/*
 * Answers questions about the saved membership and books its grants, without saving anything
 * itself.
 */
#include "game/home/shop/ShopData.h"

#include <algorithm>

#include "game/home/shop/MembershipCard.h"

namespace game {

DateTime ShopData::EndDate() const {
    if (vipType == VipType::None) return {};
    // Counting from midnight makes the purchase day the first one: a week card begun on Monday at
    // 18:00 ends as the next Monday starts.
    return buyVipTime.Date().AddDays(MembershipCard::Of(vipType).days);
}

bool ShopData::CheckTimeIsGetReword() const {
    return isVipState && IsHasVipTime() && !CheckIsSameDay(getRewordTime);
}

void ShopData::StartPeriod(VipType card) {
    isVipState = true;
    vipType = card;
    // Both times are set together, so the grant that starts a period also counts as that day's
    // collection.
    buyVipTime = getRewordTime = Time::Now();
    getRewordTimeCount = 1;
}

int ShopData::GetDaysRemaining() const {
    if (vipType == VipType::None) return 0;
    const int days = MembershipCard::Of(vipType).days;
    // This counts from the exact moment of the start, unlike EndDate. The upper clamp keeps a
    // fresh week card at 6 even when no time has passed yet.
    return std::clamp((buyVipTime.AddDays(days) - Time::Now()).Days(), 0, days - 1);
}

int ShopData::GetVipCount() const {
    return vipType == VipType::None ? 0 : std::max(MembershipCard::Of(vipType).days - getRewordTimeCount, 0);
}

// The flags of cards taken before stay set, so a later card does not bring the first reward again.
void ShopData::ResetVip() {
    isVipState = false;
    getRewordTimeCount = 0;
    vipType = VipType::None;
}

bool ShopData::HasUsedDoubling(const std::string& packId) const {
    return std::ranges::find(diamFirstDoubleList, packId) != diamFirstDoubleList.end();
}

}  // namespace game
