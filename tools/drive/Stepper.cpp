/*
 * Turns spans of seconds into whole frames, to the nearest, and steps through them.
 */
#include "drive/Stepper.h"

#include <cmath>

#include "engine/core/Time.h"

namespace drive {
namespace {

std::int64_t FramesIn(double seconds) {
    return std::llround(seconds * engine::kFramesPerSecond);
}

}  // namespace

void Stepper::Wait(double seconds) {
    for (std::int64_t left = FramesIn(seconds); left > 0; --left) Step();
}

bool Stepper::RunUntil(const std::function<bool()>& holds, double limit) {
    RequireRunning();
    // Asked before the first step and again after the last, so a limit of 0 still asks once.
    for (std::int64_t left = FramesIn(limit); !holds(); --left) {
        if (left <= 0) return false;
        Step();
    }
    return true;
}

}  // namespace drive
