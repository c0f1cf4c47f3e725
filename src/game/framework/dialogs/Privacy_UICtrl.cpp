/*
 * Shows the privacy page through UIMgr under the key "PrivacyUI"; OnCreate wires both its buttons
 * to the same Close.
 */
#include "game/framework/dialogs/Privacy_UICtrl.h"

#include "game/framework/windows/Window.h"

namespace game {

Privacy_UICtrl& Privacy_UICtrl::Open() {
    return UIMgr::Instance().Open<Privacy_UICtrl>("PrivacyUI");
}

void Privacy_UICtrl::OnCreate() {
    UICtrl::OnCreate();
    AddButtonListener("Content/CloseButton", &Privacy_UICtrl::Close);
    AddButtonListener("Content/OkButton", &Privacy_UICtrl::Close);
}

}  // namespace game
