#pragma once

#include <boost/describe.hpp>

#include "game/Prelude.h"

namespace game {

/// The state of the rating prompt.
struct EvaluationData {
    static constexpr int kLevelsApart = 5;
    static constexpr int kPauseSeconds = 600;

    bool isEvaluation = false;       ///< The player has rated the game, and is never asked again.
    int count = 0;                   ///< Times shown.
    int nextTime = kPauseSeconds;    ///< Seconds of play. It is kept up, but holds no prompt back.
    std::uint32_t levelInFirst = 0;  ///< The player level when it last showed; 0 for never.

    bool CanEvaluation() const { return !isEvaluation; }
    /// At any level at first, then at every fifth above that of the last showing.
    bool CanEvaluationInLevel(std::uint32_t level) const {
        return levelInFirst == 0 || (level > levelInFirst && (level - levelInFirst) % kLevelsApart == 0);
    }
    void NextTime(int now) { nextTime = now + kPauseSeconds; }
};
BOOST_DESCRIBE_STRUCT(EvaluationData, (), (isEvaluation, count, nextTime, levelInFirst))

}  // namespace game
