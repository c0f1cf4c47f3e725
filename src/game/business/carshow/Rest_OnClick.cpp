/*
 * Opens the hall's overview window on a tap and keeps no state itself.
 */
#include "game/business/carshow/Rest_OnClick.h"

#include "game/business/carshow/ShowCenterTipsUI_UICtrl.h"
#include "game/framework/windows/UIMgr.h"

namespace game {

void Rest_OnClick::OnClick() {
    UIMgr::Instance().Open<ShowCenterTipsUI_UICtrl>("ShowCenterTipsUI");
}

}  // namespace game
