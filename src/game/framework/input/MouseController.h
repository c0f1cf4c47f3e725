#pragma once

#include "game/framework/input/PlatformController.h"

namespace game {

/// Reports the left button's presses, drags and releases, and the wheel.
class MouseController : public PlatformController {
private:
    void Tick() override;

    bool m_mousePressStatus = false;
};

}  // namespace game
