#include "game/framework/devtools/WaittingUI_UICtrl.h"

namespace game {
namespace {

constexpr Seconds kStay = 2;

}  // namespace

void WaittingUI_UICtrl::OnCreate() {
    UICtrl::OnCreate();
    // Not a named timer: a second overlay would find the name taken, and block the game for good.
    DelayCall(kStay, [this] { Close(); });
}

void WaittingUI_UICtrl::Close() {
    GetNode().Destroy();
}

}  // namespace game
