/*
 * Keeps a small window of main missions, currShow, moving along the table as they are claimed.
 * Claim swaps one claimed mission for the next free one and saves, while UpdateData clears out
 * claimed missions found on display and does not save. Both leave currShow sorted by table
 * position.
 */
#include "game/missions/records/MissionData.h"

#include "game/data/save/SaveUtil.h"
#include "game/data/tables/MissionTables.h"

namespace game {

bool MissionData::IsShown(const std::string& id) const {
    return std::ranges::any_of(currShow, [&](int position) {
        const auto* row = RowAt<MissionConfig>(position);
        return row && row->id == id;
    });
}

bool MissionData::IsTips() {
    return std::ranges::any_of(currShow, [&](int position) {
        const auto* row = RowAt<MissionConfig>(position);
        return row && CurrentData(row->id).IsWaiting(row->Target);
    });
}

void MissionData::Get(const std::string& id) {
    CurrentData(id).isGet = true;
    Save();
}

bool MissionData::Claim(const std::string& id) {
    const auto slot = std::ranges::find_if(currShow, [&](int position) {
        const auto* row = RowAt<MissionConfig>(position);
        return row && row->id == id;
    });
    if (slot == currShow.end()) return false;
    const auto& row = *RowAt<MissionConfig>(*slot);
    MissionCurrentData& cell = CurrentData(id);
    if (!cell.IsWaiting(row.Target)) return false;

    // Must be set before the search below: with its slot emptied, this mission would otherwise
    // count as free and could take its own place again.
    cell.isGet = true;
    ++completeCount;
    *slot = kEmptySlot;
    for (int position = 0; position < GameConfigDataBase::GetLength<MissionConfig>(); ++position) {
        // Looks the cell up with find, since CurrentData would add an empty cell for each row
        // passed.
        const auto cellOfRow = missionCurrent.find(RowAt<MissionConfig>(position)->id);
        const bool isClaimed = cellOfRow != missionCurrent.end() && cellOfRow->second->isGet;
        if (isClaimed || std::ranges::count(currShow, position) > 0) continue;
        *slot = position;
        break;
    }
    // The slot is still empty when no free mission was left, so the display then shrinks by one.
    std::erase(currShow, kEmptySlot);
    // Claiming position 1 of 0, 1, 2, 3 gives 0, 4, 2, 3 if 4 is free, and sorting makes it 0, 2,
    // 3, 4.
    std::ranges::sort(currShow);
    Save();
    return true;
}

void MissionData::UpdateData() {
    const auto isClaimed = [&](int position) {
        const auto* row = RowAt<MissionConfig>(position);
        return row && CurrentData(row->id).isGet;
    };
    // Nothing claimed means no change, even if the display is short. With 0 and 2 claimed, 0, 1,
    // 2, 3 becomes 1, 3 and then gains 4 if that is free.
    if (std::erase_if(currShow, isClaimed) == 0) return;

    std::erase(currShow, kEmptySlot);
    for (int position = 0; position < GameConfigDataBase::GetLength<MissionConfig>(); ++position) {
        if (isClaimed(position) || std::ranges::count(currShow, position) > 0) continue;
        currShow.push_back(position);
        break;
    }
    std::ranges::sort(currShow);
}

void MissionData::Save() const {
    SaveUtil::SaveData(SavePath::MISSION_DATA, *this);
}

}  // namespace game
