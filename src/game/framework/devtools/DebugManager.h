#pragma once

#include "game/framework/windows/UICtrl.h"

namespace game {

/// A developer's list of errors, in a window that can be dragged about. Its template is "GUI/DebugUI".
class DebugManager : public UICtrl {
public:
    /// The list belongs to the world, and grows whether or not the window exists.
    struct State {
        bool DebugInfo = false;  ///< The window is shown.
        int DebugCount = 0;
        std::vector<std::string> errorInfoList;
    };

    static State& Current();
    /// Shows or hides the window. Showing it starts the list anew, with the count of such starts.
    static void Switch();
    static void Log(std::string text) { Current().errorInfoList.push_back(std::move(text)); }

private:
    void OnCreate() override;
    void Tick() override;
};

}  // namespace game
