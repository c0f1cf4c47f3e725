#pragma once

#include "host/audio/OpenAlDevice.h"
#include "host/platform/HeapTrimmer.h"
#include "host/renderer/Renderer.h"
#include "host/window/InputFeed.h"
#include "host/window/Lifecycle.h"
#include "host/window/Window.h"

namespace host {

/// Plays and draws a world in the window at the game's frame rate, and rests while it is minimised.
class FrameLoop {
public:
    /// From now on SIGTERM, SIGINT and SIGHUP end `Run` instead of the process.
    static void CatchEndSignals();

    FrameLoop(Window& window, engine::World& world, DesktopApplication& application, OpenAlDevice& audio);

    /// Until the window is closed, a signal arrives or the game asks to end.
    void Run();

private:
    bool IsEnding() const;
    void HandleEvents();
    void SetMinimised(bool value);
    void WaitForNextFrame();

    Window& window;
    DesktopApplication& application;
    OpenAlDevice& audio;
    Lifecycle lifecycle;
    Renderer renderer;
    InputFeed input;
    HeapTrimmer heap;
    double nextFrame = 0;  ///< When it is due, in seconds of uptime.
    bool minimised = false;
    /// The window keeps the last frame's picture while the next is drawn.
    bool keepsPixels;
    /// Frames to come that are drawn whole, after something happened to the window.
    int wholeFrames = 2;
};

}  // namespace host
