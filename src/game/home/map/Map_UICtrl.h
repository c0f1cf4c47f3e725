#pragma once

#include "game/framework/windows/UICtrl.h"

namespace game {

/// A picture of the town.
class Map_UICtrl : public UICtrl {
public:
    static Map_UICtrl& Open();

private:
    void OnCreate() override;
};

}  // namespace game
