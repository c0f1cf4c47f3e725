/*
 * Opens the TaskRewardUI_UICtrl window for callers that know only SignIn.
 */
#include "game/framework/scene/SignIn.h"

#include "game/framework/windows/UIMgr.h"
#include "game/missions/signin/TaskRewardUI_UICtrl.h"

namespace game {

void SignIn::Open() {
    UIMgr::Instance().Open<TaskRewardUI_UICtrl>();
}

}  // namespace game
