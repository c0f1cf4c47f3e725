#pragma once

#include <boost/describe.hpp>

#include "game/Prelude.h"

namespace game {

/// The progress of a mission, daily, milestone, assistant step or challenge.
struct MissionCurrentData {
    bool isGet = false;  ///< The reward has been claimed.
    std::int64_t currentNum = 0;
};
BOOST_DESCRIBE_STRUCT(MissionCurrentData, (), (isGet, currentNum))

/// By table id.
using MissionCells = OrderedMap<std::string, std::shared_ptr<MissionCurrentData>>;

}  // namespace game
