/*
 * Follows a spin through the day's record: Open prepares it, Owe notes a spin that has begun, and
 * Count settles it; saving is left to the callers.
 */
#include "game/missions/records/LuckyData.h"

namespace game {

void LuckyData::Open(int prices, DateTime now) {
    // With 5 price rows, position 7 becomes 4; with none it becomes 0.
    if (chanceNum >= prices) chanceNum = std::max(prices - 1, 0);
    if (now.Date() > updateTime.Date()) {
        const LuckyData owed = *this;
        *this = LuckyData{.updateTime = now};
        owedIndex = owed.owedIndex;
        owedState = owed.owedState;
    }
}

double LuckyData::CooldownLeft(int cdMinutes, DateTime now) const {
    if (chanceNum == 0) return 0;
    const double left = cdMinutes * 60.0 - (now - updateTime).TotalSeconds();
    return std::max(left, 0.0);
}

void LuckyData::Owe(int index, TurnState paid) {
    owedIndex = index;
    owedState = paid;
}

void LuckyData::Count(int prices, DateTime now) {
    chanceNum = std::min(chanceNum + 1, std::max(prices - 1, 0));
    updateTime = now;
    // Has to read owedState before it is cleared below.
    if (owedState == TurnState::AD) ++adCount;
    owedIndex = kNoPrize;
    owedState = TurnState::None;
}

}  // namespace game
