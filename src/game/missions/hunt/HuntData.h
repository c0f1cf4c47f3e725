#pragma once

#include <array>
#include <boost/describe/enum.hpp>

#include "game/Prelude.h"

namespace game {

/// What a card of the treasure hunt hides: three rewards, or the obstacle that ends the game.
enum class CardType { DIAMOND = 0, MONEY = 1, PART = 2, BOMB = 3 };
BOOST_DESCRIBE_ENUM(CardType, DIAMOND, MONEY, PART, BOMB)

/// What one card hides.
struct HuntCardData {
    static constexpr std::int64_t kNoAmount = -1;  ///< The obstacle's.

    CardType cardType = CardType::BOMB;
    std::int64_t num = kNoAmount;

    bool IsBomb() const { return cardType == CardType::BOMB; }
};

/// One game of the treasure hunt, from the window's opening to its close. Nothing of it is saved.
struct HuntData {
    static constexpr int kRevives = 2;

    /// The running totals, by `CardType`: diamonds, money, car parts.
    std::array<std::int64_t, 3> rewardsNum{0, 0, 0};
    bool isAd = false;  ///< The next pick follows a revive.
    int chanceNum = 0;  ///< Picks drawn so far with the late steps' odds of the obstacle.
    int adNum = kRevives;
    bool isFail = false;  ///< The last pick turned the obstacle.

    /// Adds a reward to its total, which stops at the largest 64-bit value, and answers the total.
    std::int64_t Add(const HuntCardData& card);
    /// A new game, and the home screen told to read the cooldown again.
    void Reset();
};

}  // namespace game
