#pragma once

#include <boost/describe.hpp>

#include "game/Prelude.h"

namespace game {

/// Today's spins of the lucky wheel.
struct LuckyData {
    int chanceNum = 0;                  ///< The next spin's position in the price table.
    DateTime updateTime = Time::Now();  ///< The last spin.
    int adCount = 0;
};
BOOST_DESCRIBE_STRUCT(LuckyData, (), (chanceNum, updateTime, adCount))

}  // namespace game
