#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace game {

/// What an input source reports. Any of them may be empty.
struct TouchCallback {
    Action begin;
    Callback<Vec2> move;
    Callback<float> scale;
    Action tick;  ///< Every frame, after the others.
    Action end;
};

/// The common shape of the touch source and the mouse source.
class PlatformController : public Component {
public:
    void Init(TouchCallback handlers) { callbacks = std::move(handlers); }

    bool isScele = false;  ///< Two fingers are pinching, or the wheel is turning.

protected:
    TouchCallback callbacks;
};

}  // namespace game
