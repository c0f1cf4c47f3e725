/*
 * Reads the frame's touches and reports two or more as a pinch of the first two, otherwise a
 * single one as a drag. The pinch keeps its last finger distance between frames.
 */
#include "game/framework/input/TouchController.h"

namespace game {
namespace {

constexpr float kUnitsPerStep = 50;

}  // namespace

void TouchController::Tick() {
    const std::vector<Touch>& touches = Input::Current().Touches();
    if (touches.size() >= 2) {
        ReadPinch(touches[0], touches[1]);
    } else {
        // Also ends a pinch that was cancelled, which reports no lift.
        m_lastScaleDistance.reset();
        isScele = false;
        if (!touches.empty()) ReadDrag(touches[0]);
    }
    callbacks.tick();
}

void TouchController::ReadDrag(const Touch& finger) {
    if (finger.phase == TouchPhase::Began) callbacks.begin();
    if (finger.phase == TouchPhase::Moved) callbacks.move(finger.delta / kUnitsPerStep);
    if (finger.phase == TouchPhase::Ended) callbacks.end();
}

void TouchController::ReadPinch(const Touch& first, const Touch& second) {
    const auto either = [&](TouchPhase phase) { return first.phase == phase || second.phase == phase; };
    if (either(TouchPhase::Moved)) {
        isScele = true;
        const float distance = glm::distance(first.position, second.position);
        // The first step has no earlier distance and so reports 0. Going from 200 to 300 then
        // reports (300 - 200) / 50 = 2, and closing fingers report a negative value.
        callbacks.scale((distance - m_lastScaleDistance.value_or(distance)) / kUnitsPerStep);
        m_lastScaleDistance = distance;
    }
    if (either(TouchPhase::Ended)) {
        m_lastScaleDistance.reset();
        isScele = false;
    }
}

}  // namespace game
