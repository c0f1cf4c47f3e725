#pragma once

#include <memory>

namespace host {

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
};

enum class Multisampling { OnHardware, Always, Never };

/// Draws the running world with OpenGL ES 3. One context must be current for all its life.
class Renderer {
public:
    /// Throws when the context cannot run the shaders.
    explicit Renderer(Multisampling multisampling = Multisampling::OnHardware);
    ~Renderer();

    /// Draws the main camera's view and the interface, letterboxed, into the bound framebuffer. That
    /// has this many pixels, one sample each, 24 bits of depth and a stencil. `kept` says that it still
    /// holds what the last call drew into it, which then need not be drawn again where nothing changed.
    FrameStats Draw(int width, int height, bool kept = false);
    /// Whether a framebuffer that keeps its pixels would save anything.
    bool UsesKeptPixels() const;

private:
    class Passes;

    std::unique_ptr<Passes> passes;
};

}  // namespace host
