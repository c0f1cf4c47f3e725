#pragma once

#include <functional>
#include <memory>

#include "engine/math/Math.h"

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

    /// In the units of pointer events, of which a dense display has fewer than pixels.
    glm::ivec2 Size() const;
    glm::ivec2 SizeInPixels() const;
    void Present();
    /// Asks the display to keep the picture drawn from one frame to the next, so that a frame need draw
    /// only what changed; whether it will.
    bool KeepPixels();

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
};

}  // namespace host
