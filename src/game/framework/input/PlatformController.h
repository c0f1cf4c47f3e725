#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace game {

/// The handlers of an input source.
namespace TouchCallback {

using Begin = Action;
using Move = Callback<Vec2>;
using Scale = Callback<float>;
using Tick = Action;
using End = Action;

}  // namespace TouchCallback

/// The base of the touch and mouse sources: it holds the handlers that they call.
class PlatformController : public Component {
public:
    virtual void Init(TouchCallback::Begin begin, TouchCallback::Move move, TouchCallback::Scale scale,
                      TouchCallback::Tick update, TouchCallback::End end) {
        m_beginCallback = std::move(begin);
        m_moveCallback = std::move(move);
        m_scaleCallback = std::move(scale);
        m_updateCallback = std::move(update);
        m_endCallback = std::move(end);
    }

    /// Two fingers are moving, or the wheel is turning.
    bool isScele = false;

protected:
    TouchCallback::Begin m_beginCallback;
    TouchCallback::Move m_moveCallback;
    TouchCallback::Scale m_scaleCallback;
    TouchCallback::Tick m_updateCallback;
    TouchCallback::End m_endCallback;
};

}  // namespace game
