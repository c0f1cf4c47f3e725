#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "host/renderer/Renderer.h"

namespace host {

/// Draws the running world without a display. Make one and keep it: that takes a moment.
class Screenshot {
public:
    /// Throws when there is no OpenGL ES 3.
    explicit Screenshot(glm::ivec2 size = engine::kScreenSize,
                        Multisampling multisampling = Multisampling::Always);
    ~Screenshot();

    /// Draws a frame and waits until it is complete; with `overLast`, over the last one, as into a window
    /// that keeps its pixels.
    FrameStats Draw(bool overLast = false);
    /// The last frame drawn, top row first.
    std::vector<glm::u8vec4> Pixels() const;
    /// Draws a frame into a PNG file; throws when that cannot be written.
    FrameStats Save(const std::filesystem::path& file);

private:
    struct Context;

    glm::ivec2 size;
    std::unique_ptr<Context> context;
    Renderer renderer;
};

}  // namespace host
