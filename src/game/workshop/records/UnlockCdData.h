#pragma once

#include <boost/describe.hpp>

#include "game/data/GameTypes.h"

namespace game {

/// The seconds of construction left for each kind of place. Only a value above 0 is a running one.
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
};
BOOST_DESCRIBE_STRUCT(UnlockCdData, (), (mDict))

}  // namespace game
