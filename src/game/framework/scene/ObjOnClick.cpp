/*
 * Answers a tap with the window manager's notice.
 */
#include "game/framework/scene/ObjOnClick.h"

#include "game/framework/windows/UIMgr.h"

namespace game {

void Universal_OnClick::OnClick() {
    UIMgr::Instance().ShowNotOpenYet();
}

}  // namespace game
