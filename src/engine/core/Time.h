#pragma once

#include <cstdint>

#include "engine/core/DateTime.h"

namespace engine {

using Seconds = float;

inline constexpr int kFramesPerSecond = 30;
inline constexpr Seconds kFrameTime = 1.0f / kFramesPerSecond;

/// The running world's three clocks. None of them reads the machine: the host feeds them.
namespace Time {

/// Game time: the length of this frame, capped at a third of a second and scaled.
Seconds Delta();
/// Game time since the world began.
double Elapsed();
/// Game seconds to a real second; 1 unless changed.
void SetScale(float scale);

/// Real, monotonic time: the length of this frame, and the seconds since the world began.
Seconds RealDelta();
double RealElapsed();

/// The local wall clock, which the player can set to anything.
DateTime Now();

/// The number of the current frame, from 1.
std::int64_t Frame();

}  // namespace Time

}  // namespace engine
