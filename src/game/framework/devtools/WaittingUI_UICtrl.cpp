#include "game/framework/devtools/WaittingUI_UICtrl.h"

#include "game/framework/time/TimerManager.h"

namespace game {
namespace {

constexpr const char* kTimerName = "wait";
constexpr Seconds kStay = 2;

}  // namespace

void WaittingUI_UICtrl::OnCreate() {
    UICtrl::OnCreate();
    TimerManager::Instance().AddTimer(kTimerName, Timer(kStay, {this, &WaittingUI_UICtrl::Close}));
}

void WaittingUI_UICtrl::Close() {
    TimerManager::Instance().RemoveTimer(kTimerName);
    GetNode().Destroy();
}

}  // namespace game
