#pragma once

#include <array>
#include <vector>

#include "engine/render/Mesh.h"
#include "pack/models/Outline.h"

namespace pack {

/// The triangles of one solid, before they have a colour.
struct Surface {
    struct Corner {
        engine::Vec3 position{0};
        engine::Vec3 normal{0};  ///< Zero stands for that of the face.
    };
    using Triangle = std::array<Corner, 3>;
    using Ring = std::vector<engine::Vec3>;

    /// A convex face whose corners run anticlockwise about its normal. Parts without area are dropped.
    void AddFace(const std::vector<Corner>& corners);
    /// Joins rings of equal length that run anticlockwise about +z and rise along it.
    void AddWalls(const std::vector<Ring>& rings);
    /// Closes the first and last of such rings, which have the shape of `outline`.
    void AddLids(const std::vector<Ring>& rings, const Outline& outline);

    /// Keeps the outside out, also through a mirror.
    void Transform(const engine::Mat4& matrix);
    engine::Bounds GetBounds() const;

    std::vector<Triangle> triangles;
};

/// Of length 1.
engine::Vec3 FaceNormal(const Surface::Triangle& triangle);

}  // namespace pack
