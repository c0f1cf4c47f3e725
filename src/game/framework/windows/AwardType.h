#pragma once

#include <boost/describe/enum.hpp>

namespace game {

/// What a reward consists of. `PART_3` is car parts; `EXP` and `CAR` have no counter.
BOOST_DEFINE_ENUM_CLASS(AWARD_TYPE, MONEY, DIAMOND, POPULARITY, EXP, PART_3, CAR)

}  // namespace game
