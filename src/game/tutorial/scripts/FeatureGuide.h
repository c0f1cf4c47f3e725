#pragma once

#include "game/framework/windows/UIMgr.h"
#include "game/home/screen/HomeUI_UICtrl.h"
#include "game/tutorial/overlay/GuideCtrl.h"

namespace game {

/// The base of the short tutorials that introduce one feature. They point at its buttons, and then do
/// themselves what the buttons would have done.
class FeatureGuide : public GuideCtrl {
protected:
    /// The open window of that class; empty when there is none.
    template <class Window>
    static Ref<Window> FindWindow() {
        const Ref<Window> window = UIMgr::Instance().UIContent->GetInChildren<Window>();
        return window && !window->IsClosing() ? window : Ref<Window>();
    }

    static HomeUI_UICtrl& Home() { return *UIMgr::Instance().homeUI; }

    /// Lets the player see what a tap has done.
    static Task Pause() {
        constexpr Seconds kPause = 0.8f;
        co_await WaitRealTime(kPause);
    }

    /// Uncovers the game and closes `window`, unless it has gone already.
    Task Dismiss(Ref<UICtrl> window) {
        Hide();
        if (window) window->Close();
        return Pause();
    }
};

}  // namespace game
