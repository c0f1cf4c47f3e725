/*
 * Applies the effects of a new player level outside the popup: the second tester's seat, the
 * schedule check and the events that refresh what depends on the level.
 */
#include "game/home/levels/LevelUps.h"

#include "game/data/GameDataMgr.h"
#include "game/framework/events/EventMgr.h"
#include "game/missions/records/TaskScheduleData.h"
#include "game/workshop/places/CarStopCtrl.h"
#include "game/workshop/places/WorkSpaceMgr.h"

namespace game::LevelUps {

void SeatTesters(int level) {
    // Only the exact level counts; a higher one seats nobody.
    if (level != GameDataMgr::levelTwoTester) return;
    CarStopCtrl& stops = *WorkSpaceMgr::Instance().carStopCtrl;
    // Asked first, so calling this again with the seat taken changes nothing.
    if (!stops.HasTwoWorker()) stops.SetStopWorker(1);
}

void Announce() {
    GameDataMgr::Instance().taskScheduleData->CheckFinish(TASK_TYPE::wanjiadengji);

    EventMgr& events = EventMgr::Instance();
    events.DispatchEvent(EventName::UPDATE_MIANPOLT);
    events.DispatchEvent(EventName::CHECKLOGINTIP, true);
    events.DispatchEvent(EventName::UODATE_OPERATIONCENTERUNLOCKSTATE);
    events.DispatchEvent(EventName::UPDATA_UNLOCKLIGHT);
}

}  // namespace game::LevelUps
