/*
 * Opens the map window, or answers the one already open, and lets its button close it.
 */
#include "game/home/map/Map_UICtrl.h"

#include "game/framework/windows/Window.h"

namespace game {

Map_UICtrl& Map_UICtrl::Open() {
    return UIMgr::Instance().Open<Map_UICtrl>("MapUI");
}

void Map_UICtrl::OnCreate() {
    UICtrl::OnCreate();
    AddButtonListener("Content/CloseBtn", &Map_UICtrl::Close);
}

}  // namespace game
