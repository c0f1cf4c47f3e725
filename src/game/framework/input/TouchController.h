#pragma once

#include "engine/input/Input.h"
#include "game/framework/input/PlatformController.h"

namespace game {

/// Reports one-finger drags and two-finger pinches, in steps of 50 screen units.
class TouchController : public PlatformController {
private:
    void Tick() override;
    void ReadDrag(const Touch& finger);
    void ReadPinch(const Touch& first, const Touch& second);

    std::optional<float> m_lastScaleDistance;  ///< None until a pinch has made its first step.
};

}  // namespace game
