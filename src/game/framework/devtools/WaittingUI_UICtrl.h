#pragma once

#include "game/framework/windows/UICtrl.h"

namespace game {

/// An overlay that blocks the game for two seconds.
class WaittingUI_UICtrl : public UICtrl {
public:
    /// At once, without a closing clip.
    void Close() override;

private:
    void OnCreate() override;
};

}  // namespace game
