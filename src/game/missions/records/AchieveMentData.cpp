/*
 * Tracks achievements in two steps, unlocked and then presented: an unlocked cell raises the tips
 * until Get marks it shown and saves, while SetUnlock only sets its flag and dispatches an event.
 */
#include "game/missions/records/AchieveMentData.h"

#include "game/data/save/SaveUtil.h"
#include "game/framework/events/EventMgr.h"

namespace game {

void HonorData::SetUnlock() {
    isUnlock = true;
    EventMgr::Instance().DispatchEvent(EventName::UPDATE_HOME_HONOR_TIPS);
}

bool AchieveMentData::HasAchieveTips() const {
    return std::ranges::any_of(
        achievementDatas, [](const auto& entry) { return entry.second->isUnlock && !entry.second->isShow; });
}

void AchieveMentData::Get(const std::string& id) {
    // An id without a cell gets one here, so GetList returns it even while isUnlock is false.
    CurrentAchivementData(id).isShow = true;
    Save();
}

std::vector<std::string> AchieveMentData::GetList() const {
    std::vector<std::string> ids;
    for (const auto& [id, cell] : achievementDatas) {
        if (cell->isShow) ids.push_back(id);
    }
    return ids;
}

void AchieveMentData::Save() const {
    SaveUtil::SaveData(SavePath::ACHIEVEMENT_DATA, *this);
}

}  // namespace game
