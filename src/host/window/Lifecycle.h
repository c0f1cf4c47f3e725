#pragma once

#include "engine/World.h"
#include "host/platform/DesktopApplication.h"

namespace host {

/// Turns the machine's clocks and the window's state into the world's frames, departures and returns.
class Lifecycle {
public:
    /// A moment on both of the machine's clocks.
    struct Moment {
        double uptime = 0;  ///< Seconds, those asleep included.
        engine::DateTime wall;
    };

    Lifecycle(engine::World& world, DesktopApplication& application, Moment start);

    /// The window was minimised. The game saves, as of its last frame.
    void Leave();
    /// Plays a frame, after a return if the game was left or the machine has slept.
    void Frame(Moment now);

private:
    /// No frame takes this long, so the machine slept or the process was stopped.
    static constexpr double kLongestFrame = 60;

    engine::World& world;
    DesktopApplication& application;
    double lastFrame;
    bool away = false;
};

}  // namespace host
