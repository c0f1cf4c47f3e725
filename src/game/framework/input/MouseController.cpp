/*
 * Turns the mouse's polled state into begin, move, end and scale callbacks, with the tick callback
 * last in each frame.
 */
#include "game/framework/input/MouseController.h"

#include "engine/input/Input.h"

namespace game {
namespace {

constexpr float kScalePerNotch = 3;

}  // namespace

void MouseController::Tick() {
    const Input& input = Input::Current();
    if (input.MousePressed()) {
        m_mousePressStatus = true;
        callbacks.begin();
    }
    // A press and release within one frame report begin and then end, with no move.
    if (input.MouseReleased()) {
        m_mousePressStatus = false;
        callbacks.end();
    } else if (m_mousePressStatus) {
        callbacks.move(input.MouseDelta());
    }

    isScele = input.Wheel() != 0;
    if (isScele) callbacks.scale(kScalePerNotch * input.Wheel());
    callbacks.tick();
}

}  // namespace game
