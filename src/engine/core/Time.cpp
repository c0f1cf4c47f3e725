/*
 * Answers questions about time from the current world's FrameClock, which Advance moves on once a
 * frame. The clock is cached per world, and its destructor drops the cache. Now goes to the
 * platform's application instead.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/World.h"
#include "engine/core/FrameClock.h"
#include "engine/platform/Platform.h"

namespace engine {
namespace {

constexpr Seconds kLongestFrame = 1.0f / 3;

/// The clock of the world that last asked for one, kept until that clock goes with its world.
World* clockOwner = nullptr;
FrameClock* ownersClock = nullptr;

FrameClock& Clock() {
    World& world = World::Current();
    if (&world != clockOwner) {
        ownersClock = &world.Single<FrameClock>();
        clockOwner = &world;
    }
    return *ownersClock;
}

}  // namespace

FrameClock::~FrameClock() {
    // Another world's clock leaves the cache alone. Without the reset, a new world at the same
    // address would get a dead clock.
    if (ownersClock != this) return;
    ownersClock = nullptr;
    clockOwner = nullptr;
}

void FrameClock::Advance(Seconds realSeconds) {
    realDelta = realSeconds;
    // At scale 2, a frame of 0.5 s gives a delta of 2/3 s, while realDelta stays 0.5.
    delta = std::min(realSeconds, kLongestFrame) * scale;
    realElapsed += realDelta;
    elapsed += delta;
    ++frame;
}

Seconds Time::Delta() {
    return Clock().delta;
}

double Time::Elapsed() {
    return Clock().elapsed;
}

void Time::SetScale(float scale) {
    Clock().scale = scale;
}

Seconds Time::RealDelta() {
    return Clock().realDelta;
}

double Time::RealElapsed() {
    return Clock().realElapsed;
}

DateTime Time::Now() {
    return Platform::Current().application->Now();
}

std::int64_t Time::Frame() {
    return Clock().frame;
}

}  // namespace engine
