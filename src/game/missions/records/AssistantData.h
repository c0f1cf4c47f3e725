#pragma once

#include <boost/describe.hpp>

#include "game/missions/records/MissionCurrentData.h"

namespace game {

/// The task assistant's steps.
struct AssistantData {
    int currIndex = 0;  ///< A position in `TaskAssistantConfig`, or its end.
    MissionCells missionCurrent;
};
BOOST_DESCRIBE_STRUCT(AssistantData, (), (currIndex, missionCurrent))

}  // namespace game
