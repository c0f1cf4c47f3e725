/*
 * Converts meshes between stored bytes and chunks. The bytes hold whole vertices, each list led by
 * a 32-bit count, while a chunk in memory shares equal positions and looks through 16-bit indices.
 * `Decode` either unpacks at once or, given a matching file slice, checks the bytes and keeps only
 * the bounds; the first call of `Chunks` then reads the slice again. That late step runs under a
 * lock and is published through `decoded`, so several threads may ask at once.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <ranges>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

/// Visits the lists of a chunk in the order in which they are stored, its vertices as `vertices`.
void ForEachList(auto& chunk, auto& vertices, auto visit) {
    // `Encode` and `ReadChunks` both take their order from here, so a change of it changes the
    // stored format.
    visit(vertices);
    visit(chunk.opaque);
    visit(chunk.translucent);
    visit(chunk.shadowPoints);
    visit(chunk.shadow);
}

bool CornersExist(const std::vector<MeshTriangle>& triangles, std::size_t count) {
    return std::ranges::all_of(triangles, [&](MeshTriangle t) { return std::max({t.x, t.y, t.z}) < count; });
}

/// Keeps each value once, told apart by its bytes, in a table open to as many as it was made for.
template <class T>
class Distinct {
public:
    // At least twice as many slots as values, so a search always meets an empty one and ends. For
    // 100 values there are 256 slots, and a shift of 56 leaves the top 8 bits of the hash as the
    // slot.
    explicit Distinct(std::size_t most)
        : slots(std::bit_ceil(std::max<std::size_t>(2 * most, 16)), kEmpty),
          shift(64 - std::countr_zero(slots.size())) {
        values.reserve(most);
    }

    std::uint16_t IndexOf(const T& value) {
        const std::size_t mask = slots.size() - 1;
        for (std::size_t slot = Hash(value) >> shift;; slot = (slot + 1) & mask) {
            if (slots[slot] == kEmpty) {
                // The index must fit 16 bits, which `SetVertices` ensures by refusing too many
                // vertices before it fills a table.
                slots[slot] = static_cast<std::uint16_t>(values.size());
                values.push_back(value);
                return slots[slot];
            }
            // Bytes decide, not `==`: 0.0 and -0.0 stay two values.
            if (std::memcmp(&values[slots[slot]], &value, sizeof(T)) == 0) return slots[slot];
        }
    }

    std::vector<T> Take() {
        values.shrink_to_fit();
        return std::move(values);
    }

private:
    // Wider than the 16-bit indices, so no index can be taken for an empty slot.
    static constexpr std::uint32_t kEmpty = ~0u;

    /// Its high bits are the ones mixed from every bit of the value.
    static std::uint64_t Hash(const T& value) {
        static_assert(sizeof(T) % sizeof(std::uint32_t) == 0);
        std::array<std::uint32_t, sizeof(T) / sizeof(std::uint32_t)> words;
        std::memcpy(words.data(), &value, sizeof(T));
        std::uint64_t hash = 0;
        for (const std::uint32_t word : words) hash = (hash ^ word) * 0x9E3779B97F4A7C15ull;
        // Multiplying carries bits only upwards, so the high half is folded into the low one
        // before the last product.
        return (hash ^ hash >> 32) * 0x9E3779B97F4A7C15ull;
    }

    std::vector<std::uint32_t> slots;
    int shift;
    std::vector<T> values;
};

/// Reads the chunks of a mesh in turn and hands each, with its bounds and its vertices, to `take`,
/// which may keep it. False when the bytes are no mesh.
bool ReadChunks(std::string_view bytes, auto take) {
    bool whole = true;
    const auto read = [&](void* target, std::size_t size) {
        // Once a read has failed, all later ones do nothing, so one check after the lists is
        // enough.
        whole = whole && size <= bytes.size();
        if (!whole || size == 0) return;
        std::memcpy(target, bytes.data(), size);
        bytes.remove_prefix(size);
    };

    std::vector<MeshVertex> vertices;
    while (!bytes.empty()) {
        MeshChunk chunk;
        ForEachList(chunk, vertices, [&]<class T>(std::vector<T>& list) {
            std::uint32_t count = 0;
            read(&count, sizeof count);
            // The count is not yet proven, so the room is capped by the bytes left. With 120 bytes
            // left, a count of 1000 items of 12 bytes makes room for 10; the read then asks for
            // 12000 bytes and fails without copying.
            list.resize(std::min<std::size_t>(count, bytes.size() / sizeof(T)));
            read(list.data(), count * sizeof(T));
        });
        // Triangles index the vertices, but those of the shadow index `shadowPoints`, so each list
        // is held against its own count.
        if (!whole || vertices.size() > MeshChunk::kMostVertices ||
            !CornersExist(chunk.opaque, vertices.size()) ||
            !CornersExist(chunk.translucent, vertices.size()) ||
            !CornersExist(chunk.shadow, chunk.shadowPoints.size())) {
            return false;
        }
        for (const MeshVertex& vertex : vertices) chunk.bounds.Add(vertex.position);
        // `vertices` is filled anew for the next chunk, so the span holds only during this call;
        // the chunk itself may be moved from.
        take(chunk, std::span<const MeshVertex>(vertices));
    }
    // Empty input also ends here, as a mesh without chunks.
    return true;
}

}  // namespace

MeshVertex MeshChunk::Vertex(std::size_t vertex) const {
    const MeshLook& look = LookOf(vertex);
    return {.position = PositionOf(vertex),
            .normal = look.normal,
            .color = look.color,
            .glow = look.glow,
            .glows = look.Glows(),
            .tinted = look.Tinted(),
            .unlit = look.Unlit()};
}

// Replaces the chunk's vertices by one corner each, a pair of indices into the distinct positions
// and looks. A cube of 24 vertices in one colour keeps 8 positions and 6 looks.
void MeshChunk::SetVertices(std::span<const MeshVertex> vertices) {
    if (vertices.size() > kMostVertices) throw std::length_error("too many vertices for one chunk");
    Distinct<Vec3> places(vertices.size());
    Distinct<MeshLook> kinds(vertices.size());
    corners.clear();
    corners.reserve(vertices.size());
    for (const MeshVertex& vertex : vertices) {
        // Any nonzero mark becomes the same flag, so vertices that differ only in that number
        // share a look.
        const MeshLook look{.normal = vertex.normal,
                            .color = vertex.color,
                            .glow = vertex.glow,
                            .flags = static_cast<std::uint8_t>((vertex.glows != 0 ? MeshLook::kGlows : 0) |
                                                               (vertex.tinted != 0 ? MeshLook::kTinted : 0) |
                                                               (vertex.unlit != 0 ? MeshLook::kUnlit : 0))};
        corners.push_back({places.IndexOf(vertex.position), kinds.IndexOf(look)});
    }
    positions = places.Take();
    looks = kinds.Take();
}

std::string Mesh::Encode() const {
    std::string bytes;
    std::vector<MeshVertex> vertices;
    for (const MeshChunk& chunk : Chunks()) {
        vertices.clear();
        // Shared positions and looks are spread out again, since the stored form has every vertex
        // whole.
        for (std::size_t i = 0; i < chunk.VertexCount(); ++i) vertices.push_back(chunk.Vertex(i));
        ForEachList(chunk, vertices, [&]<class T>(const std::vector<T>& list) {
            const auto count = static_cast<std::uint32_t>(list.size());
            bytes.append(reinterpret_cast<const char*>(&count), sizeof count);
            if (count > 0) bytes.append(reinterpret_cast<const char*>(list.data()), count * sizeof(T));
        });
    }
    return bytes;
}

std::shared_ptr<Mesh> Mesh::Decode(std::string_view bytes, const FileSlice& file) {
    auto mesh = std::make_shared<Mesh>();
    // Only a slice as long as `bytes` is left for later; otherwise the chunks are unpacked now and
    // `decoded` is not touched.
    if (file && file.size == bytes.size()) {
        // Checked as a whole now, so that a damaged mesh is refused as it is read.
        if (!ReadChunks(bytes, [&](MeshChunk& chunk, std::span<const MeshVertex>) {
                mesh->leftBounds.push_back(chunk.bounds);
            })) {
            return nullptr;
        }
        mesh->leftBounds.shrink_to_fit();
        mesh->left = true;
        mesh->packed = file;
        mesh->decoded = false;
        return mesh;
    }
    return ReadChunks(bytes,
                      [&](MeshChunk& chunk, std::span<const MeshVertex> vertices) {
                          chunk.SetVertices(vertices);
                          mesh->chunks.push_back(std::move(chunk));
                      })
               ? mesh
               : nullptr;
}

void Mesh::DecodePacked() const {
    const std::lock_guard lock(decoding);
    // A thread that waited for the lock finds the work done. The lock already orders the memory,
    // so a relaxed load is enough.
    if (decoded.load(std::memory_order_relaxed)) return;
    const std::string bytes = packed.Read();
    std::vector<MeshChunk> read;
    // The file may have changed since it was checked: then the mesh shows nothing.
    const bool same = ReadChunks(bytes, [&](MeshChunk& chunk, std::span<const MeshVertex> vertices) {
        chunk.SetVertices(vertices);
        read.push_back(std::move(chunk));
    });
    const auto asChecked = [&](std::size_t i) {
        return read[i].bounds.min == leftBounds[i].min && read[i].bounds.max == leftBounds[i].max;
    };
    // The sizes are compared first, as `asChecked` indexes both lists.
    if (same && read.size() == leftBounds.size() &&
        std::ranges::all_of(std::views::iota(std::size_t{0}, read.size()), asChecked)) {
        chunks = std::move(read);
    } else {
        // Chunks with nothing in them, one for each of the bounds that were kept, which those who look
        // for a chunk by its bounds find.
        chunks.resize(leftBounds.size());
        for (std::size_t i = 0; i < chunks.size(); ++i) chunks[i].bounds = leftBounds[i];
    }
    packed = {};
    // Comes last: whoever sees `decoded` set in `Chunks` reads `chunks` without the lock, so they
    // must be complete by then.
    decoded.store(true, std::memory_order_release);
}

const std::vector<MeshChunk>& Mesh::Chunks() const {
    if (!decoded.load(std::memory_order_acquire)) DecodePacked();
    return chunks;
}

std::vector<MeshChunk>& Mesh::Chunks() {
    // Goes through the const overload, which unpacks first; without `as_const` this would call
    // itself forever.
    std::as_const(*this).Chunks();
    return chunks;
}

std::size_t Mesh::ChunkCount() const {
    // `left` stays set after unpacking, so counts and bounds come from `leftBounds` without
    // reading the file or waiting for the lock.
    return left ? leftBounds.size() : chunks.size();
}

const Bounds& Mesh::ChunkBounds(std::size_t chunk) const {
    // `at` throws `std::out_of_range` for a chunk past the end.
    return left ? leftBounds.at(chunk) : chunks.at(chunk).bounds;
}

}  // namespace engine
