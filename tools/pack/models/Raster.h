#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"

namespace pack {

/// Three corners in clip space to a triangle, all in front of the eye.
using TriangleSoup = std::vector<engine::TriangleList::Vertex>;

/// A picture with a depth buffer, for drawing models where there is no graphics device.
class Raster {
public:
    explicit Raster(glm::ivec2 size);

    /// Translucent triangles must come after what they cover.
    void Fill(const TriangleSoup& triangles);
    /// Puts a border of this many pixels round and behind everything solid.
    void Outline(float width, engine::Color color);
    /// Premultiplied RGBA, top row first, with `factor` pixels each way averaged into one.
    std::vector<std::uint8_t> Shrunk(int factor) const;

private:
    void FillTriangle(const engine::TriangleList::Vertex* corners);

    glm::ivec2 size;
    std::vector<engine::Vec4> colors;  ///< Premultiplied, from 0 to 1.
    std::vector<float> depths;
};

}  // namespace pack
