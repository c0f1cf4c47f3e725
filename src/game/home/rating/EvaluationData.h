#pragma once

#include <boost/describe.hpp>

#include "game/Prelude.h"

namespace game {

/// The state of the rating prompt.
struct EvaluationData {
    bool isEvaluation = false;       ///< The player has rated the game, and is never asked again.
    int count = 0;                   ///< Times shown.
    int nextTime = 600;              ///< Seconds of play from which it may show again.
    std::uint32_t levelInFirst = 0;  ///< The player level when it last showed; 0 for never.
};
BOOST_DESCRIBE_STRUCT(EvaluationData, (), (isEvaluation, count, nextTime, levelInFirst))

}  // namespace game
