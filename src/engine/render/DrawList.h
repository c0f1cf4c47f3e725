#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Lighting.h"
#include "engine/render/UiBatch.h"
#include "engine/render/View.h"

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

/// What one mesh renderer added to the solids and shadows, kept so that an unchanged one is added again
/// without being painted: as it was in the same view and light, and only lit again when the sun has
/// changed.
struct MeshMemo {
    /// The mesh's vertex that a vertex of a solid was painted from, which gives again all the lighting
    /// that it takes from the sun, the sky and the night but that of the lamps.
    struct Unlit {
        std::uint16_t chunk = 0;
        std::uint16_t corner = 0;
        /// Whether it takes the lamps' light: the next of `lamps` is its own.
        bool nearLamps = false;
        /// How it faces the sky and the sun, the same until the sun turns.
        Lighting::Facing facing{};
    };

    const void* mesh = nullptr;
    Mat4 pose{0};
    Color color;
    bool plain = false;
    float opacity = -1;
    bool castsShadow = false;
    std::uint64_t shape = 0;  ///< The view, lamps and direction of the sun that it was painted in.
    std::uint64_t light = 0;  ///< The light that it was lit in.
    TriangleList opaque;
    std::vector<Unlit> unlit;  ///< One for each vertex of `opaque`.
    std::vector<Vec3> lamps;   ///< The lamps' light on those that take it, in the same order.
    TriangleList shadows;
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

    /// Of the mesh renderers in the last `Collect`, those painted anew rather than added as they were.
    std::size_t painted = 0;
    // From frame to frame: a memo for each mesh renderer in the order of the running list, and the view
    // and light of the last frame with a number for them.
    std::vector<MeshMemo> memos;
    std::optional<std::pair<View, Lighting>> lastScene;
    std::uint64_t shape = 0;
    std::uint64_t light = 0;
};

}  // namespace engine
