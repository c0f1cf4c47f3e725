/*
 * Leads through the table's steps one at a time: currIndex picks the row, the row's id picks the
 * cell, and a claim moves currIndex on.
 */
#include "game/missions/records/AssistantData.h"

#include "game/data/save/SaveUtil.h"
#include "game/data/tables/MissionTables.h"
#include "game/framework/events/EventMgr.h"

namespace game {

const TaskAssistantConfig* AssistantData::CurrentRow() const {
    return RowAt<TaskAssistantConfig>(currIndex);
}

std::int64_t AssistantData::Progress(const std::string& id) const {
    const auto cell = missionCurrent.find(id);
    return cell != missionCurrent.end() ? cell->second->currentNum : 0;
}

bool AssistantData::IsTips() const {
    const TaskAssistantConfig* row = CurrentRow();
    if (!row) return false;
    // Without a cell no report has come, even for a target of nothing.
    const auto cell = missionCurrent.find(row->id);
    return cell != missionCurrent.end() && cell->second->IsWaiting(row->Target);
}

bool AssistantData::OnGetReward(const std::string& id) {
    const TaskAssistantConfig* row = CurrentRow();
    if (!row || row->id != id) return false;
    CurrentData(id).isGet = true;
    // After the last row the index equals the table's size, so CurrentRow gives null and further
    // claims are refused.
    ++currIndex;
    Save();
    // Comes after the move and the save, so a listener reading the record finds the next step.
    EventMgr::Instance().DispatchEvent(EventName::UPDATE_ASSISTANT);
    return true;
}

void AssistantData::Save() const {
    SaveUtil::SaveData(SavePath::ASSISTANT_DATA, *this);
}

}  // namespace game
