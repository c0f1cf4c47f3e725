#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Lighting.h"
#include "engine/render/UiBatch.h"
#include "engine/render/View.h"

namespace engine {

class Camera;

glm::u8vec4 ToBytes(Color color);

/// Empties `values` for the next frame, keeping their room unless it is far more than they held, as it is
/// after the first frames of a scene, which paint everything.
template <class T>
void ClearForNextFrame(std::vector<T>& values) {
    if (values.capacity() * sizeof(T) > (64u << 10) && values.capacity() > 8 * values.size()) {
        std::vector<T>().swap(values);
    } else {
        values.clear();
    }
}

/// The most that a list of a frame has held lately, which forgets a frame's figure over a few hundred
/// frames.
struct RecentMost {
    std::size_t vertices = 0;
    std::size_t indices = 0;
};

/// Empties `values` for the next frame. Their room stays while it is at most half as much again as the
/// most they held lately, `most`; beyond that, as it is after the first frames of a scene, which paint
/// everything, or once a list has doubled its room for a few more, it shrinks to that most and a quarter
/// more, so that the frames that hold as much again seldom grow it.
template <class T>
void ClearForNextFrame(std::vector<T>& values, std::size_t& most) {
    most = std::max(values.size(), most - most / 128);
    if (values.capacity() * sizeof(T) > (64u << 10) && values.capacity() > most + most / 2 + 64) {
        std::vector<T> room;
        room.reserve(most + most / 4);
        values.swap(room);
    } else {
        values.clear();
    }
}

/// Triangles that are already lit and in clip space. Any number of them is one draw call.
struct TriangleList {
    struct Vertex {
        Vec4 position;
        glm::u8vec4 color;
    };

    void Clear();

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    RecentMost recent;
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
    RecentMost recent;
};

/// The light that the device gives solids in a frame, from its sun, its sky and its night.
struct SolidLight {
    Vec3 ambient{1};
    Vec3 sunlight{0};
    float darkness = 0;
};

/// Solid triangles in clip space, each vertex with what its light needs, which the device lights from the
/// frame's `SolidLight`, so that a change of light alone changes none of them. Any number of them is one
/// draw call.
struct SolidList {
    struct Vertex {
        Vec4 position;
        Vec3 color;  ///< Its own colour, tinted, from 0 to 255.
        Lighting::Facing facing{};
        /// The lamps' light on it, at most 1 of 65535 a channel, and in `w` whether it is lit at all.
        glm::u16vec4 lamps{0};
        /// Its colour at night, and in `w` 1 when it glows.
        glm::u8vec4 glow{0};
    };

    /// The colour that the device gives `vertex` in `light`.
    static glm::u8vec4 Shade(const Vertex& vertex, const SolidLight& light);
    void Clear();

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    RecentMost recent;
};

/// What one mesh renderer added to the solids and shadows, kept so that an unchanged one is added again
/// without being painted, as it was in the same view, lamps and direction of the sun.
struct MeshMemo {
    const void* mesh = nullptr;
    Mat4 pose{0};
    Color color;
    bool plain = false;
    float opacity = -1;
    bool castsShadow = false;
    std::uint64_t shape = 0;  ///< The view, lamps and direction of the sun that it was painted in.
    /// Empty while it changes in every frame, and once it has joined the last group of `still`, which is
    /// painted again when it changes.
    SolidList opaque;
    TriangleList shadows;  ///< Their colour is the frame's.
    bool held = false;     ///< Whether `opaque` and `shadows` hold what it added.
    /// The frames in a row that added it as it was, and the group of the list's `still` that its solids
    /// and shadows are in rather than in its `opaque` and `shadows`, or -1.
    std::uint32_t unchanged = 0;
    int still = -1;
    std::uint64_t seen = 0;  ///< The last collection that met its renderer.
};

/// What a camera sees, culled, lit and merged, in the order of drawing. This needs no window, and it
/// leaves the graphics device so little to do that a software rasteriser keeps up.
struct DrawList {
    DrawList();
    ~DrawList();

    /// Replaces the contents by the running world as `camera` sees it; without one, by the overlay alone.
    /// `aspect` is the width over the height of the window or image that it is for.
    void Collect(const Camera* camera, float aspect);
    /// `Collect` in two parts, for a caller with work of its own meanwhile. The first leaves out only the
    /// solids and shadows of the mesh renderers painted anew, which threads of the list's own paint in the
    /// meantime; everything else, `still` too, is ready when it returns. `EndCollect` adds those to
    /// `opaque` and `shadows`, and must come before the scene changes or the next collection.
    void BeginCollect(const Camera* camera, float aspect);
    void EndCollect();
    /// Of `EndCollect`, what may run on another thread while the one that began reads anything of the list
    /// but `opaque` and `shadows`: adds what was painted to those. `EndCollect` must still follow, on the
    /// thread that began, once this has returned.
    void AddPainted();
    /// The solids and shadows of a group of `still`, in the order of drawing, as the last `Collect` added
    /// them. The last group's are painted again from their meshes, which keeps them only on the device.
    void AddStill(std::size_t group, SolidList& solids, TriangleList& shadows) const;

    /// The frames that a mesh renderer must stay as it was before its solids and shadows join each group
    /// of the `still` ones. What rests a while does not disturb what has stayed for long.
    static constexpr std::array<std::uint32_t, 2> kSettled{30, 300};
    /// Memos whose solids and shadows are drawn as they were, in the order of drawing, which a device may
    /// keep on its side while `revision` stays.
    struct Still {
        std::vector<const MeshMemo*> memos;
        std::uint64_t revision = 0;
    };

    Color background;
    /// The solids of the mesh renderers that changed lately. Those of the others are in `still`, which
    /// go first, the last group first.
    SolidList opaque;
    SolidLight light;
    /// Each pixel that these and the `still` ones cover is multiplied by `shadowColor`, once however many
    /// overlap.
    TriangleList shadows;
    glm::u8vec4 shadowColor{255};
    /// The lamps' light on the ground, which brightens what it covers.
    TriangleList pools;
    BlendedList blended;
    /// Particles below a canvas, which go over the interface.
    BlendedList overlay;

    /// Of the mesh renderers in the last `Collect`, those painted anew because they changed.
    std::size_t painted = 0;
    // From frame to frame: a memo for each mesh renderer, and the view and light of the last frame with a
    // number for their shapes.
    std::unordered_map<const void*, MeshMemo> memos;
    std::optional<std::pair<View, Lighting>> lastScene;
    std::uint64_t shape = 0;
    std::uint64_t collections = 0;
    std::array<Still, kSettled.size()> still;

    /// The painting between `BeginCollect` and `EndCollect`.
    struct Painting;
    std::unique_ptr<Painting> painting;
};

}  // namespace engine
