#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/UiBatch.h"

namespace engine {

class Camera;

glm::u8vec4 ToBytes(Color color);

/// Triangles that are already lit and in clip space. Any number of them is one draw call.
struct TriangleList {
    struct Vertex {
        Vec4 position;
        glm::u8vec4 color;
    };

    void Clear();

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

/// Translucent triangles in clip space, back to front, shaded like those of the interface.
struct BlendedList {
    struct Vertex {
        Vec4 position;
        glm::u8vec4 color;
        Vec2 uv{-1};
        UiShading shading = UiShading::Picture;
        std::uint8_t edge = 128;
    };

    void Clear();
    /// `look` gives all but position and uv. `uv.min` belongs to the top left of `rect`.
    void AddQuad(const Mat4& toClip, Rect rect, Rect uv, const AssetPtr<Texture>& page, Vertex look);
    /// Triangles in plain colour.
    void AddPlain(const TriangleList& triangles);

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<UiRun> runs;
};

/// What a camera sees, culled, lit and merged, in the order of drawing. This needs no window, and it
/// leaves the graphics device so little to do that a software rasteriser keeps up.
struct DrawList {
    /// Replaces the contents by the running world as `camera` sees it; without one, by the overlay alone.
    /// `aspect` is the width over the height of the window or image that it is for.
    void Collect(const Camera* camera, float aspect);

    Color background;
    TriangleList opaque;
    /// Each pixel that these cover is multiplied by their colour, once however many overlap.
    TriangleList shadows;
    /// The lamps' light on the ground, which brightens what it covers.
    TriangleList pools;
    BlendedList blended;
    /// Particles below a canvas, which go over the interface.
    BlendedList overlay;
};

}  // namespace engine
