/*
 * Builds a solid's triangles from convex faces and rings, and moves or measures them. Walls and
 * lids both go through AddFace, which cuts faces into triangles, drops slivers and fills in
 * missing normals, so that Transform finds a direction in each normal it rescales.
 */
#include "pack/models/Surface.h"

namespace pack {

using engine::Vec3;

namespace {

Vec3 AreaVector(const Surface::Triangle& t) {
    return glm::cross(t[1].position - t[0].position, t[2].position - t[0].position);
}

}  // namespace

Vec3 FaceNormal(const Surface::Triangle& triangle) {
    return glm::normalize(AreaVector(triangle));
}

void Surface::AddFace(const std::vector<Corner>& corners) {
    // Held against the cross product's length, which is twice the triangle's area.
    constexpr float kLeastArea = 1e-7f;
    // A fan about the first corner: 0 1 2 3 gives 0 1 2 and 0 2 3.
    for (std::size_t i = 2; i < corners.size(); ++i) {
        Triangle triangle{corners[0], corners[i - 1], corners[i]};
        if (glm::length(AreaVector(triangle)) < kLeastArea) continue;
        for (Corner& corner : triangle) {
            if (corner.normal == Vec3(0)) corner.normal = FaceNormal(triangle);
        }
        triangles.push_back(triangle);
    }
}

void Surface::AddWalls(const std::vector<Ring>& rings) {
    for (std::size_t level = 1; level < rings.size(); ++level) {
        const Ring& low = rings[level - 1];
        const Ring& high = rings[level];
        for (std::size_t i = 0; i < low.size(); ++i) {
            const std::size_t next = (i + 1) % low.size();
            // Where a ring shrinks to a point, one half of the quad has no area and AddFace leaves
            // it out.
            AddFace({{low[i]}, {low[next]}, {high[next]}, {high[i]}});
        }
    }
}

void Surface::AddLids(const std::vector<Ring>& rings, const Outline& outline) {
    for (const auto& [a, b, c] : Triangulate(outline)) {
        // The first ring's corners are taken backwards so that its lid faces down.
        AddFace({{rings.front()[c]}, {rings.front()[b]}, {rings.front()[a]}});
        AddFace({{rings.back()[a]}, {rings.back()[b]}, {rings.back()[c]}});
    }
}

void Surface::Transform(const engine::Mat4& matrix) {
    const float determinant = glm::determinant(glm::mat3(matrix));
    if (determinant == 0) {
        triangles.clear();
        return;
    }
    // The inverse transpose keeps normals upright on their faces under uneven scaling.
    const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (Triangle& triangle : triangles) {
        for (Corner& corner : triangle) {
            corner.position = matrix * engine::Vec4(corner.position, 1);
            corner.normal = glm::normalize(normals * corner.normal);
        }
        if (determinant < 0) std::swap(triangle[1], triangle[2]);
    }
}

engine::Bounds Surface::GetBounds() const {
    engine::Bounds bounds;
    for (const Triangle& triangle : triangles) {
        for (const Corner& corner : triangle) bounds.Add(corner.position);
    }
    return bounds;
}

}  // namespace pack
