#pragma once

#include "engine/core/Time.h"

namespace engine {

/// The state behind `Time`, which the world advances once a frame.
struct FrameClock {
    FrameClock() = default;
    FrameClock(const FrameClock&) = delete;
    FrameClock& operator=(const FrameClock&) = delete;
    ~FrameClock();

    void Advance(Seconds realSeconds);

    Seconds delta = 0;
    Seconds realDelta = 0;
    double elapsed = 0;
    double realElapsed = 0;
    float scale = 1;
    std::int64_t frame = 0;
};

}  // namespace engine
