/*
 * Sums up the rewards of one game and clears them for the next.
 */
#include "game/missions/hunt/HuntData.h"

#include "game/framework/events/EventMgr.h"
#include "game/framework/money/BigNumber.h"

namespace game {

std::int64_t HuntData::Add(const HuntCardData& card) {
    // The obstacle has no total: `at` throws for it, so pass rewards only.
    std::int64_t& total = rewardsNum.at(static_cast<std::size_t>(card.cardType));
    total = SaturatingAdd(total, std::max<std::int64_t>(card.num, 0));
    return total;
}

void HuntData::Reset() {
    *this = HuntData{};
    EventMgr::Instance().DispatchEvent(EventName::GET_HUNT_REWARDS);
}

}  // namespace game
