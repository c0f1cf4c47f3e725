/*
 * Opens the testing panel on a tap once `Init` has set `isStop`, and otherwise does nothing.
 */
#include "game/workshop/construction/WorkShop_OnClick.h"

#include "game/framework/windows/UIMgr.h"
#include "game/workshop/panels/Testingwork_UICtrl.h"

namespace game {

void WorkShop_OnClick::OnClick() {
    if (isStop) UIMgr::Instance().Open<Testingwork_UICtrl>("TestingworkUI");
}

}  // namespace game
