#include "game/framework/scene/ObjOnClick.h"

#include "game/framework/text/LanMgr.h"
#include "game/framework/windows/UIMgr.h"

namespace game {

void Universal_OnClick::OnClick() {
    UIMgr::Instance().ShowTips(LanMgr::GetStr("暂未开放，敬请期待！"));
}

}  // namespace game
