#pragma once

#include <memory>
#include <vector>

#include "host/renderer/PixelRect.h"

namespace host {

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
    /// The pixels of the framebuffer that the frame may have changed, from its bottom left; all of them
    /// when this is empty. Only a frame drawn over the last one leaves any as they were.
    std::vector<PixelRect> drawn;
};

enum class Multisampling { OnHardware, Always, Never };

/// Whether the current context draws on the processor, into memory of the process's own.
bool IsSoftwareRasteriser();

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
