#pragma once

#include "game/framework/windows/UICtrl.h"

namespace game {

/// The game's own privacy page: what it keeps, where, and that nothing leaves the machine.
class Privacy_UICtrl : public UICtrl {
public:
    /// The open page, or else a new one.
    static Privacy_UICtrl& Open();

private:
    void OnCreate() override;
};

}  // namespace game
