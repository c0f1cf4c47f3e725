/*
 * Reports the story task the player is on, taking the table's last row as the highest id.
 */
#include "game/usedcar/story/TaskData.h"

#include "game/data/tables/UsedCarTables.h"

namespace game {

int TaskData::GetCurrentTaskID() const {
    const auto& rows = GameConfigDataBase::GetConfigDatas<TaskConfig>();
    if (rows.empty()) return kNoTasks;
    return taskId <= std::stoi(rows.back()->id) ? taskId : kAllDone;
}

}  // namespace game
