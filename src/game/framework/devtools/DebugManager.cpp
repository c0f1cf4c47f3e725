/*
 * Shows the world's shared error list in a window. Buttons and `Switch` merely change that state,
 * and the tick copies it to the widgets, so entries logged at any time appear on the next tick.
 */
#include "game/framework/devtools/DebugManager.h"

#include <fmt/format.h>

#include "engine/ui/UiSystem.h"
#include "game/framework/windows/Window.h"

namespace game {

DebugManager::State& DebugManager::Current() {
    return World::Current().Single<State>();
}

void DebugManager::Switch() {
    State& state = Current();
    state.DebugInfo = !state.DebugInfo;
    // The third start leaves a list holding just "3". The "ShowError" button toggles the window
    // without this reset.
    if (state.DebugInfo) state.errorInfoList = {std::to_string(++state.DebugCount)};
}

void DebugManager::OnCreate() {
    UICtrl::OnCreate();
    AddButtonListener("ShowError", [] { Current().DebugInfo = !Current().DebugInfo; });
    AddButtonListener("Clear", [] { Current().errorInfoList.clear(); });
}

void DebugManager::Tick() {
    Node& window = View("Window");
    window.SetActive(Current().DebugInfo);
    SetText("Window/Scroll View/Viewport/Content",
            fmt::format("{}", fmt::join(Current().errorInfoList, "\n")));
    // Moves the window while the press is on its background, not on its other widgets.
    if (UiSystem::Current().Pressed() == View("Window/bg")) {
        window.SetAnchoredPosition(window.AnchoredPosition() + Input::Current().MouseDelta());
    }
}

}  // namespace game
