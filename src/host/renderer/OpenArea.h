#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/UiBatch.h"

namespace host {

/// Whole pixels from `min` up to but not including `max`, from the bottom left of a picture.
struct PixelRect {
    glm::ivec2 min{0};
    glm::ivec2 max{0};

    bool operator==(const PixelRect&) const = default;
};

/// The pixels that each of the interface's covers paints whole, in a picture of `size` pixels; some may
/// overlap.
std::vector<PixelRect> CoveredPixels(glm::ivec2 size, std::span<const engine::UiCover> covers);

/// What the interface's covers leave to be seen of the scene behind it, in a picture of `size`
/// pixels: rectangles that do not overlap. A pixel that a cover does not paint whole stays open.
std::vector<PixelRect> OpenArea(glm::ivec2 size, std::span<const engine::UiCover> covers);

/// Lets the following draws only into `rect` of a viewport at `corner`.
inline void ScissorTo(glm::ivec2 corner, const PixelRect& rect) {
    glScissor(corner.x + rect.min.x, corner.y + rect.min.y, rect.max.x - rect.min.x, rect.max.y - rect.min.y);
}

/// Appends to `kept` those of the triangles `indices`, of vertices in clip space in a picture of `size`
/// pixels, that may touch `rect`.
template <class Vertex>
void KeepTouching(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, glm::ivec2 size,
                  const PixelRect& rect, std::vector<std::uint32_t>& kept) {
    // In clip space, with a pixel to spare for rounding.
    const engine::Vec2 low = engine::Vec2(rect.min - 1) / engine::Vec2(size) * 2.0f - 1.0f;
    const engine::Vec2 high = engine::Vec2(rect.max + 1) / engine::Vec2(size) * 2.0f - 1.0f;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        bool left = true, right = true, below = true, above = true;
        for (std::size_t corner = i; corner < i + 3; ++corner) {
            const engine::Vec4& point = vertices[indices[corner]].position;
            // Behind the eye it may be anywhere; a clipper will tell.
            left = left && point.w > 0 && point.x < low.x * point.w;
            right = right && point.w > 0 && point.x > high.x * point.w;
            below = below && point.w > 0 && point.y < low.y * point.w;
            above = above && point.w > 0 && point.y > high.y * point.w;
        }
        if (!(left || right || below || above)) kept.insert(kept.end(), &indices[i], &indices[i] + 3);
    }
}

/// The same for triangles of the interface, in screen units of which a pixel has `pixelsPerUnit`.
void KeepTouching(std::span<const engine::UiVertex> vertices, std::span<const std::uint32_t> indices,
                  engine::Vec2 pixelsPerUnit, const PixelRect& rect, std::vector<std::uint32_t>& kept);

}  // namespace host
