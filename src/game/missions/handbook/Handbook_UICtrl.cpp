#include "game/missions/handbook/Handbook_UICtrl.h"

#include "game/framework/windows/Window.h"

namespace game {

void Handbook_UICtrl::Open() {
    UIMgr::Instance().ShowNotOpenYet();  // TODO(rewards): open "HandbookUI"
}

}  // namespace game
