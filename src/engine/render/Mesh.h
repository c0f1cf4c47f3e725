#pragma once

#include <atomic>
#include <cstdint>
#include <limits>
#include <mutex>
#include <span>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Math.h"

namespace engine {

/// Whatever is lower than this counts as ground: it takes shadows and pools of light.
inline constexpr float kGroundHeight = 0.2f;

/// A box along the axes, empty until a point is added.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    void Add(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
};

struct MeshVertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    glm::u8vec4 color{255};
    glm::u8vec3 glow{0};  ///< Its colour at night, if it `glows`.
    std::uint8_t glows = false;
    std::uint8_t tinted = false;
    std::uint8_t unlit = false;
    std::uint8_t padding[2] = {};  ///< Spelt out, so that equal meshes have equal bytes.
};

/// What a vertex shows but its place. The vertices of a solid share a few of these, and the faces that
/// meet at a corner share its place, so a chunk keeps each once.
struct MeshLook {
    static constexpr std::uint8_t kGlows = 1, kTinted = 2, kUnlit = 4;

    Vec3 normal{0, 1, 0};
    glm::u8vec4 color{255};
    glm::u8vec3 glow{0};
    std::uint8_t flags = 0;

    bool Glows() const { return (flags & kGlows) != 0; }
    bool Tinted() const { return (flags & kTinted) != 0; }
    bool Unlit() const { return (flags & kUnlit) != 0; }
};
static_assert(sizeof(MeshLook) == 20, "looks are told apart by their bytes");

/// A vertex of a chunk: its place and its look, by their indices.
struct MeshCorner {
    std::uint16_t position;
    std::uint16_t look;
};

/// Corners a, b, c, ordered so that cross(b - a, c - a) points outwards.
using MeshTriangle = glm::u16vec3;

/// The solids of a mesh that lie close together, and are culled together.
struct MeshChunk {
    /// As many as triangles can count.
    static constexpr std::size_t kMostVertices = 65536;

    Bounds bounds;
    /// One for each vertex, which the triangles count.
    std::vector<MeshCorner> corners;
    std::vector<Vec3> positions;
    std::vector<MeshLook> looks;
    std::vector<MeshTriangle> opaque;
    std::vector<MeshTriangle> translucent;
    /// A coarser shape, which casts the shadow.
    std::vector<Vec3> shadowPoints;
    std::vector<MeshTriangle> shadow;

    std::size_t VertexCount() const { return corners.size(); }
    Vec3 PositionOf(std::size_t vertex) const { return positions[corners[vertex].position]; }
    const MeshLook& LookOf(std::size_t vertex) const { return looks[corners[vertex].look]; }
    MeshVertex Vertex(std::size_t vertex) const;
    /// Replaces the vertices, keeping each place and look once. The bounds stay as they are.
    void SetVertices(std::span<const MeshVertex> vertices);
};

/// The coloured triangles of one model. See docs/models.md.
class Mesh : public Asset {
public:
    /// Null when the bytes are no mesh. Where `file` holds the same bytes, the mesh keeps only its
    /// chunks' bounds and leaves the rest there until its chunks are first asked for.
    static std::shared_ptr<Mesh> Decode(std::string_view bytes, const FileSlice& file = {});
    std::string Encode() const;

    /// Decoded at the first call from any thread, once. As many as `ChunkCount`, with no triangles when its
    /// file no longer holds the mesh.
    const std::vector<MeshChunk>& Chunks() const;
    /// For a mesh that is being built.
    std::vector<MeshChunk>& Chunks();
    /// The bounds of each of its chunks, in their order, which need no decoding.
    std::size_t ChunkCount() const;
    const Bounds& ChunkBounds(std::size_t chunk) const;

private:
    void DecodePacked() const;

    mutable std::vector<MeshChunk> chunks;
    /// Whether it was left in its file, which then gives the chunks' bounds and, until it is decoded,
    /// holds the rest.
    bool left = false;
    std::vector<Bounds> leftBounds;
    mutable FileSlice packed;
    mutable std::atomic<bool> decoded = true;
    mutable std::mutex decoding;
};

}  // namespace engine
