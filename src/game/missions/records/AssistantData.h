#pragma once

#include <boost/describe.hpp>

#include "game/missions/records/MissionCurrentData.h"

namespace game {

struct TaskAssistantConfig;

/// The task assistant's steps.
struct AssistantData {
    int currIndex = 0;  ///< A position in `TaskAssistantConfig`, or its end.
    MissionCells missionCurrent;

    MissionCurrentData& CurrentData(const std::string& id) { return CellOf(missionCurrent, id); }
    /// Null after the last step.
    const TaskAssistantConfig* CurrentRow() const;
    void Save() const;
};
BOOST_DESCRIBE_STRUCT(AssistantData, (), (currIndex, missionCurrent))

}  // namespace game
