#pragma once

#include <boost/describe.hpp>

#include "game/data/GameTypes.h"

namespace game {

/// The saved seconds of construction left for each kind of place, which the bubble `UnlockCD` counts
/// down. Only a value above 0 is a running one.
struct UnlockCdData {
    static constexpr int kNone = -1;

    OrderedMap<WORK_SPACE, int> mDict{{WORK_SPACE::STOP, kNone},
                                      {WORK_SPACE::REPAIR, kNone},
                                      {WORK_SPACE::WASH, kNone},
                                      {WORK_SPACE::PAINT, kNone},
                                      {WORK_SPACE::PERFORMANCE, kNone},
                                      {WORK_SPACE::CARSHOW, kNone},
                                      {WORK_SPACE::OPERATIONCENTER, kNone},
                                      {WORK_SPACE::PARTHOUSE, kNone},
                                      {WORK_SPACE::GASSTATION, kNone},
                                      {WORK_SPACE::CANTEEN, kNone}};

    /// Records a new countdown of `total` seconds or, at start-up, takes the player's absence off the
    /// running one. True when that has used it up: the caller then opens the place.
    bool CheckNewUnlock(WORK_SPACE space, int total);
};
BOOST_DESCRIBE_STRUCT(UnlockCdData, (), (mDict))

}  // namespace game
