/*
 * Starts a countdown, or shortens a running one by the time away.
 */
#include "game/workshop/records/UnlockCdData.h"

#include <cmath>

#include "game/data/GameDataMgr.h"

namespace game {

bool UnlockCdData::CheckNewUnlock(WORK_SPACE space, int total) {
    const auto entry = mDict.find(space);
    if (entry == mDict.end()) return false;
    int& left = entry->second;
    if (left <= 0) {
        left = total;
        return false;
    }

    const double absence =
        std::trunc((Time::Now() - GameDataMgr::Instance().playerData->lastOffTime).TotalSeconds());
    const bool isOver = absence >= left;
    // With 100 seconds left, an absence of 40.7 counts as 40 and leaves 60; one of 100 ends it.
    left = isOver ? kNone : Saturate<int>(left - absence);
    return isOver;
}

}  // namespace game
