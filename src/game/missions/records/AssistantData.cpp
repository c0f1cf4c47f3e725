#include "game/missions/records/AssistantData.h"

#include "game/data/save/SaveUtil.h"
#include "game/data/tables/MissionTables.h"

namespace game {

const TaskAssistantConfig* AssistantData::CurrentRow() const {
    return RowAt<TaskAssistantConfig>(currIndex);
}

void AssistantData::Save() const {
    SaveUtil::SaveData(SavePath::ASSISTANT_DATA, *this);
}

}  // namespace game
