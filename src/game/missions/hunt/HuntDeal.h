#pragma once

#include <array>

#include "engine/core/Random.h"
#include "game/missions/hunt/HuntData.h"

namespace game {

/// How the four cards of one pick are drawn. Every pick holds the four kinds once each; which kind lies
/// under the picked card depends on the step:
///
/// - the first pick of a game is never the obstacle;
/// - in steps 2 to 5, with the chance `huntP`, the obstacle lies where the previous step's card was;
/// - later, right after a revive, the picked card is a reward (money, diamonds, parts: 0.6, 0.2, 0.2);
/// - later, otherwise, the obstacle's chance is 0.35 for the first such pick and 0.1 more for each,
///   and the rest is shared 7 : 3 : 3 by money, diamonds and parts.
struct HuntDeal {
    static constexpr int kCards = 4;
    static constexpr int kLastEarlyStep = 5;

    struct Pick {
        int picked = 0;      ///< The card that the player turned, 0 to 3.
        int lastIndex = -1;  ///< The card turned in the previous step; -1 before the first.
        int stepNum = 1;
        float huntP = 0.4f;
        std::uint64_t popularity = 0;  ///< For the money's amount.
    };

    /// Draws the four cards of a pick. The late steps' odds count in `hunt.chanceNum`.
    static std::array<HuntCardData, kCards> Deal(const Pick& pick, HuntData& hunt, RandomSource& random);

    /// A card of the kind with its amount: diamonds 1 to 4, money the popularity times 1 to 3 (stopping at
    /// the largest 64-bit value), parts 10 to 50, and -1 for the obstacle.
    static HuntCardData Card(CardType type, std::uint64_t popularity, RandomSource& random);
    /// The kind of the picked card in a late step, from the chance `r`.
    static CardType LateKind(float r, bool afterRevive, int chanceNum);
    /// A total paid `multiplier` times, stopping at the largest 64-bit value.
    static std::int64_t Multiplied(std::int64_t total, int multiplier);
};

}  // namespace game
