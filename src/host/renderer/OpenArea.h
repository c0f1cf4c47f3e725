#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "engine/render/UiBatch.h"
#include "host/renderer/PixelRect.h"

namespace host {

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

/// The extent of a triangle in clip space, each corner divided by its w, from `least` to `most`.
struct ClipExtent {
    engine::Vec2 least;
    engine::Vec2 most;
};

/// Appends to `kept`, for each of `rects` in turn, those of the triangles `indices`, of vertices in clip
/// space in a picture of `size` pixels, that may touch it, and then the end of those to `ends`. `extents`
/// only lends its memory.
template <class Vertex>
void KeepTouching(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, glm::ivec2 size,
                  std::span<const PixelRect> rects, std::vector<std::uint32_t>& kept,
                  std::vector<std::size_t>& ends, std::vector<ClipExtent>& extents) {
    extents.clear();
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        ClipExtent extent{engine::Vec2(std::numeric_limits<float>::max()),
                          engine::Vec2(std::numeric_limits<float>::lowest())};
        for (std::size_t corner = i; corner < i + 3; ++corner) {
            const engine::Vec4& point = vertices[indices[corner]].position;
            if (point.w <= 0) {
                // Behind the eye it may be anywhere; a clipper will tell.
                extent = {engine::Vec2(std::numeric_limits<float>::lowest()),
                          engine::Vec2(std::numeric_limits<float>::max())};
                break;
            }
            const engine::Vec2 place = engine::Vec2(point) / point.w;
            extent = {glm::min(extent.least, place), glm::max(extent.most, place)};
        }
        extents.push_back(extent);
    }
    for (const PixelRect& rect : rects) {
        // In clip space, with a pixel to spare for rounding.
        const engine::Vec2 low = engine::Vec2(rect.min - 1) / engine::Vec2(size) * 2.0f - 1.0f;
        const engine::Vec2 high = engine::Vec2(rect.max + 1) / engine::Vec2(size) * 2.0f - 1.0f;
        for (std::size_t triangle = 0; triangle < extents.size(); ++triangle) {
            const ClipExtent& extent = extents[triangle];
            if (extent.most.x < low.x || extent.least.x > high.x || extent.most.y < low.y ||
                extent.least.y > high.y) {
                continue;
            }
            const std::uint32_t* first = &indices[3 * triangle];
            kept.insert(kept.end(), first, first + 3);
        }
        ends.push_back(kept.size());
    }
}

/// The same for one rectangle.
template <class Vertex>
void KeepTouching(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, glm::ivec2 size,
                  const PixelRect& rect, std::vector<std::uint32_t>& kept) {
    std::vector<std::size_t> ends;
    std::vector<ClipExtent> extents;
    KeepTouching(vertices, indices, size, std::span(&rect, 1), kept, ends, extents);
}

/// The same for triangles of the interface, in screen units of which a pixel has `pixelsPerUnit`.
void KeepTouching(std::span<const engine::UiVertex> vertices, std::span<const std::uint32_t> indices,
                  engine::Vec2 pixelsPerUnit, const PixelRect& rect, std::vector<std::uint32_t>& kept);

}  // namespace host
