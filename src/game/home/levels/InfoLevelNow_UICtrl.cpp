#include "game/home/levels/InfoLevelNow_UICtrl.h"

#include <fmt/format.h>

#include "game/data/GameDataMgr.h"
#include "game/framework/windows/Window.h"

namespace game {

void InfoLevelNow_UICtrl::OnCreate() {
    LevelPopup::OnCreate();
    Init();
}

void InfoLevelNow_UICtrl::Init() {
    // What the player works towards: the reached level's features are open already.
    const int next = GameDataMgr::Instance().Level() + 1;
    Fill("Content/Center/Money/icon/Max", next);
    SetText("Content/Center/Unlock/Text", fmt::format("Lv.{} {}", next, LanMgr::GetStr("解锁")));
}

}  // namespace game
