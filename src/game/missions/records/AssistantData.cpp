#include "game/missions/records/AssistantData.h"

#include "game/data/save/SaveUtil.h"
#include "game/data/tables/MissionTables.h"
#include "game/framework/events/EventMgr.h"

namespace game {

const TaskAssistantConfig* AssistantData::CurrentRow() const {
    return RowAt<TaskAssistantConfig>(currIndex);
}

bool AssistantData::IsTips() {
    const TaskAssistantConfig* row = CurrentRow();
    return row && CurrentData(row->id).IsWaiting(row->Target);
}

bool AssistantData::OnGetReward(const std::string& id) {
    const TaskAssistantConfig* row = CurrentRow();
    if (!row || row->id != id) return false;
    CurrentData(id).isGet = true;
    ++currIndex;
    Save();
    EventMgr::Instance().DispatchEvent(EventName::UPDATE_ASSISTANT);
    return true;
}

void AssistantData::Save() const {
    SaveUtil::SaveData(SavePath::ASSISTANT_DATA, *this);
}

}  // namespace game
