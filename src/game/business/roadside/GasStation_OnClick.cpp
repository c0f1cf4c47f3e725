/*
 * Answers a tap on the shop with a "not open yet" tip, and stays silent while there is no station
 * or its first pump is not built.
 */
#include "game/business/roadside/GasStation_OnClick.h"

#include "game/business/roadside/GasStationCtrl.h"
#include "game/framework/text/LanMgr.h"
#include "game/framework/windows/UIMgr.h"
#include "game/workshop/places/WorkSpaceMgr.h"

namespace game {

void GasStation_OnClick::OnClick() {
    // The shop comes with the first pump.
    const Ref<GasStationCtrl> station = WorkSpaceMgr::Instance().gasStationCtrl;
    if (!station || !station->IsBuilt(0)) return;
    UIMgr::Instance().ShowTips(LanMgr::GetStr("暂未开放，敬请期待！"));
}

}  // namespace game
