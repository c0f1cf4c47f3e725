#pragma once

#include "game/framework/money/BigNumber.h"
#include "game/framework/windows/AwardType.h"

namespace game {

/// A reward that the player already owns: what a view needs to show it arriving.
struct GrantedReward {
    AWARD_TYPE type = AWARD_TYPE::EXP;
    /// The counter's value before the grant, from which diamonds, popularity and car parts count up.
    double before = 0;
    bool fromBigNumber = false;  ///< Granted in the big-number form, whose icons are larger.
};

/// The one way that rewards reach the player. A grant credits and saves at once, in the frame's
/// transaction; flying icons and counters (`UIMgr::FlyAward`) only show what is already owned, so a
/// reward whose flight never runs is still the player's.
namespace Rewards {

/// Money goes through the income path (the money missions, "UPDATE_MONEY" at the end of the frame);
/// diamonds, popularity and car parts are added and saved without a change event, since their counter
/// shows them. `EXP` and `CAR` credit nothing.
GrantedReward Grant(AWARD_TYPE type, const BigNumber& amount);
GrantedReward Grant(AWARD_TYPE type, std::int64_t amount);

}  // namespace Rewards

}  // namespace game
