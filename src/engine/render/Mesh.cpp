#include "engine/render/Mesh.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

/// Visits the lists of a chunk in the order in which they are stored.
void ForEachList(auto& chunk, auto visit) {
    visit(chunk.vertices);
    visit(chunk.opaque);
    visit(chunk.translucent);
    visit(chunk.shadowPoints);
    visit(chunk.shadow);
}

bool CornersExist(const std::vector<MeshTriangle>& triangles, std::size_t count) {
    return std::ranges::all_of(triangles, [&](MeshTriangle t) { return std::max({t.x, t.y, t.z}) < count; });
}

}  // namespace

std::string Mesh::Encode() const {
    std::string bytes;
    for (const MeshChunk& chunk : chunks) {
        ForEachList(chunk, [&]<class T>(const std::vector<T>& list) {
            const auto count = static_cast<std::uint32_t>(list.size());
            bytes.append(reinterpret_cast<const char*>(&count), sizeof count);
            if (count > 0) bytes.append(reinterpret_cast<const char*>(list.data()), count * sizeof(T));
        });
    }
    return bytes;
}

std::shared_ptr<Mesh> Mesh::Decode(std::string_view bytes) {
    bool whole = true;
    const auto read = [&](void* target, std::size_t size) {
        whole = whole && size <= bytes.size();
        if (!whole || size == 0) return;
        std::memcpy(target, bytes.data(), size);
        bytes.remove_prefix(size);
    };

    auto mesh = std::make_shared<Mesh>();
    while (!bytes.empty()) {
        MeshChunk& chunk = mesh->chunks.emplace_back();
        ForEachList(chunk, [&]<class T>(std::vector<T>& list) {
            std::uint32_t count = 0;
            read(&count, sizeof count);
            list.resize(std::min<std::size_t>(count, bytes.size() / sizeof(T)));
            read(list.data(), count * sizeof(T));
        });
        if (!whole || !CornersExist(chunk.opaque, chunk.vertices.size()) ||
            !CornersExist(chunk.translucent, chunk.vertices.size()) ||
            !CornersExist(chunk.shadow, chunk.shadowPoints.size())) {
            return nullptr;
        }
        for (const MeshVertex& vertex : chunk.vertices) chunk.bounds.Add(vertex.position);
    }
    return mesh;
}

}  // namespace engine
