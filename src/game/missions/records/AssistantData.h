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
    /// The step's count, which only a report makes: reading it makes no cell.
    std::int64_t Progress(const std::string& id) const;
    /// Null after the last step.
    const TaskAssistantConfig* CurrentRow() const;
    /// Whether a report has brought the current step to its target and it waits to be claimed; never
    /// after the last.
    bool IsTips() const;
    /// Claims the step `id` and makes the next one current, saves and announces it. Only the current
    /// step can be claimed, once: anything else changes nothing and answers false.
    bool OnGetReward(const std::string& id);
    void Save() const;
};
BOOST_DESCRIBE_STRUCT(AssistantData, (), (currIndex, missionCurrent))

}  // namespace game
