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
    Fill("Content/Center/Money/icon/Max");
    SetText("Content/Center/Unlock/Text",
            fmt::format("Lv.{} {}", GameDataMgr::Instance().Level(), LanMgr::GetStr("解锁")));
}

}  // namespace game
