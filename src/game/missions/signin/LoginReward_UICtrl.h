#pragma once

#include "game/framework/windows/UICtrl.h"

namespace game {

/// The older sign-in panel, which only shows the seven days. Nothing opens it.
class LoginReward_UICtrl : public UICtrl {
private:
    void OnBegin() override;
};

}  // namespace game
