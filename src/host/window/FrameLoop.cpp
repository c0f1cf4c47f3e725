#include "host/window/FrameLoop.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <ctime>
#include <thread>

namespace host {
namespace {

/// How long a minimised game may take to notice a signal.
constexpr int kRestMilliseconds = 250;

std::atomic<bool> endSignalled = false;

Lifecycle::Moment ReadClocks() {
    return {DesktopApplication::MachineUptime(), DesktopApplication::MachineTime()};
}

}  // namespace

void FrameLoop::CatchEndSignals() {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) std::signal(signal, [](int) { endSignalled = true; });
    // Losing a connection, or reaching a limit on file sizes, is an error to handle and no reason to die.
    for (const int signal : {SIGPIPE, SIGXFSZ}) std::signal(signal, SIG_IGN);
}

FrameLoop::FrameLoop(Window& window, engine::World& world, DesktopApplication& application,
                     OpenAlDevice& audio)
    : window(window),
      application(application),
      audio(audio),
      lifecycle(world, application, ReadClocks()),
      keepsPixels(renderer.UsesKeptPixels() && window.KeepPixels()) {}

void FrameLoop::Run() {
    for (HandleEvents(); !IsEnding(); HandleEvents()) {
        if (minimised) {
            SDL_WaitEventTimeout(nullptr, kRestMilliseconds);
            continue;
        }
        lifecycle.Frame(ReadClocks());
        const glm::ivec2 pixels = window.SizeInPixels();
        const FrameStats drawn = renderer.Draw(pixels.x, pixels.y, keepsPixels && wholeFrames == 0);
        wholeFrames = std::max(wholeFrames - 1, 0);
        window.Present(drawn.drawn);
        heap.Frame();
        WaitForNextFrame();
    }
}

bool FrameLoop::IsEnding() const {
    return endSignalled || application.IsEnding();
}

void FrameLoop::HandleEvents() {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT) {
            application.Quit();
        } else if (event.type == SDL_WINDOWEVENT) {
            // Whatever happened to the window, the next frames draw all of it, whatever it kept.
            wholeFrames = 2;
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN: SetMinimised(true); break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_FOCUS_GAINED: SetMinimised(false); break;
                default: break;
            }
        } else if (!minimised) {
            input.Feed(event, window.Size());
        }
    }
}

void FrameLoop::SetMinimised(bool value) {
    if (std::exchange(minimised, value) == value) return;
    audio.SetSuspended(minimised);
    if (!minimised) return;
    input.Cancel();
    lifecycle.Leave();
}

void FrameLoop::WaitForNextFrame() {
    // A late frame is not made up for.
    const double now = DesktopApplication::MachineUptime();
    nextFrame = std::max(nextFrame + 1.0 / std::max(application.FrameRate(), 1), now);
    std::this_thread::sleep_for(std::chrono::duration<double>(nextFrame - now));
}

}  // namespace host
