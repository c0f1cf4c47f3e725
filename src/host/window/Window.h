#pragma once

#include <functional>
#include <memory>
#include <span>

#include "engine/math/Math.h"
#include "host/renderer/PixelRect.h"

struct SDL_Window;

namespace host {

/// A busy display may close a new connection as soon as it is made, and take the next one. Calls
/// `connect`, which says whether it reached the display, again a few times a moment apart while a
/// display is named; whether it did.
bool ReachDisplay(const std::function<bool()>& connect);

/// A resizable portrait window that fits the screen, with a current OpenGL ES 3 context.
class Window {
public:
    /// Throws when there is no display or no OpenGL ES 3.
    Window();
    ~Window();

    /// In the units of pointer events, of which a dense display has fewer than pixels.
    glm::ivec2 Size() const;
    glm::ivec2 SizeInPixels() const;
    /// Shows the frame drawn, of which only the pixels `drawn` (from the bottom left) changed since the
    /// last one shown; all of them when it names none. The frame must have been drawn into what the
    /// window keeps, and the last one shown whole or in part by this.
    void Present(std::span<const PixelRect> drawn = {});
    /// Whether `Present` sends the display only the parts of a frame that changed.
    bool SendsOnlyChanges() const;
    /// Asks the display to keep the picture drawn from one frame to the next, so that a frame need draw
    /// only what changed; whether it will.
    bool KeepPixels();

private:
    class Changes;

    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    std::unique_ptr<Changes> changes;  ///< Before the window goes.
};

}  // namespace host
