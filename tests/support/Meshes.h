#pragma once

#include "engine/render/Mesh.h"

namespace engine {

/// A level square of side 2 that takes a tint and casts a shadow.
inline AssetPtr<Mesh> Tile() {
    auto mesh = std::make_shared<Mesh>();
    MeshChunk& chunk = mesh->Chunks().emplace_back();
    chunk.shadowPoints = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}};
    chunk.opaque = chunk.shadow = {{0, 1, 2}, {0, 2, 3}};
    std::vector<MeshVertex> vertices;
    for (const Vec3 point : chunk.shadowPoints) {
        vertices.push_back({.position = point, .tinted = true});
        chunk.bounds.Add(point);
    }
    chunk.SetVertices(vertices);
    return mesh;
}

}  // namespace engine
