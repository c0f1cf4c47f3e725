/*
 * Steps through the milestones in table order, where the row at currIndex names the cell that is
 * tested and claimed.
 */
#include "game/missions/records/MilepostData.h"

#include "game/data/save/SaveUtil.h"
#include "game/data/tables/MissionTables.h"

namespace game {

const MilepostConfig* MilepostData::CurrentRow() const {
    return RowAt<MilepostConfig>(currIndex);
}

bool MilepostData::IsTips() {
    const MilepostConfig* row = CurrentRow();
    return row && CurrentData(row->id).IsWaiting(row->Target);
}

// Does not compare the count with the target; IsTips is the test for that.
bool MilepostData::Get() {
    const MilepostConfig* row = CurrentRow();
    if (!row) return false;
    CurrentData(row->id).isGet = true;
    const bool hasNext = RowAt<MilepostConfig>(currIndex + 1) != nullptr;
    // On the last row the index stays, and the isGet just set keeps IsTips false.
    if (hasNext) ++currIndex;
    Save();
    return hasNext;
}

void MilepostData::Save() const {
    SaveUtil::SaveData(SavePath::MILEPOST_DATA, *this);
}

}  // namespace game
