#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "host/renderer/OpenArea.h"

namespace host {

/// The depth of the nearest solid that surely draws each pixel of some open rectangles, for leaving out
/// the triangles that it hides wherever they could draw, so that the picture stays the same to the bit.
/// Only for a picture of one sample to a pixel, drawn with the depth test `GL_LEQUAL`.
class NearestSolids {
public:
    NearestSolids(glm::ivec2 size, std::span<const PixelRect> rects);

    /// Solids that are drawn opaque with their depth written: `vertices` in clip space, and for each of the
    /// rectangles in turn the triangles of `kept` up to its end in `ends`, as `KeepTouching` gives them.
    template <class Vertex>
    void Add(std::span<const Vertex> vertices, std::span<const std::uint32_t> kept,
             std::span<const std::size_t> ends) {
        Add(Corners::Of(vertices), kept, ends);
    }

    /// Leaves out of the same kind of `kept` and `ends` each triangle that would draw no pixel of its
    /// rectangle: one that covers no pixel's centre there, and one behind the solids at each centre that
    /// it covers.
    template <class Vertex>
    void LeaveOutHidden(std::span<const Vertex> vertices, std::vector<std::uint32_t>& kept,
                        std::vector<std::size_t>& ends) const {
        LeaveOutHidden(Corners::Of(vertices), kept, ends);
    }

private:
    /// The positions in clip space of any kind of vertices.
    struct Corners {
        const std::byte* first;
        std::size_t stride;

        template <class Vertex>
        static Corners Of(std::span<const Vertex> vertices) {
            return {reinterpret_cast<const std::byte*>(vertices.data()) + offsetof(Vertex, position),
                    sizeof(Vertex)};
        }
        engine::Vec4 operator[](std::uint32_t index) const {
            engine::Vec4 position;
            std::memcpy(&position, first + index * stride, sizeof(position));
            return position;
        }
    };

    void Add(Corners corners, std::span<const std::uint32_t> kept, std::span<const std::size_t> ends);
    void LeaveOutHidden(Corners corners, std::vector<std::uint32_t>& kept,
                        std::vector<std::size_t>& ends) const;
    std::size_t At(std::size_t rect, int x, int y) const {
        const PixelRect& in = rects[rect];
        return starts[rect] + static_cast<std::size_t>(y - in.min.y) * (in.max.x - in.min.x) + (x - in.min.x);
    }
    float& Nearest(std::size_t rect, int x, int y) { return nearest[At(rect, x, y)]; }
    float Nearest(std::size_t rect, int x, int y) const { return nearest[At(rect, x, y)]; }

    glm::ivec2 size;
    std::span<const PixelRect> rects;
    /// Where each rectangle's pixels start in `nearest`.
    std::vector<std::size_t> starts;
    /// For each rectangle row by row; where nothing surely draws, more than any depth.
    std::vector<float> nearest;
};

}  // namespace host
