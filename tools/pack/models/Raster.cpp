/*
 * Draws triangles into memory with a depth test, blending and an outline. Fill comes first, since
 * the depths it leaves behind tell Outline which pixels are solid, and Shrunk then averages the
 * result into bytes. Colours stay premultiplied throughout, so they can be added and averaged
 * directly.
 */
#include "pack/models/Raster.h"

#include <algorithm>

namespace pack {
namespace {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

// Lies beyond the clip depths of -1 to 1, and so marks a pixel that no opaque triangle has
// covered.
constexpr float kFar = 2;

float Area(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

}  // namespace

Raster::Raster(glm::ivec2 size) : size(size), colors(size.x * size.y, Vec4(0)), depths(colors.size(), kFar) {}

void Raster::Fill(const TriangleSoup& triangles) {
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) FillTriangle(&triangles[i]);
}

void Raster::FillTriangle(const engine::TriangleList::Vertex* corners) {
    glm::mat3x2 points;
    glm::mat3x4 paints;
    Vec3 cornerDepths;
    for (int i = 0; i < 3; ++i) {
        const Vec3 point = corners[i].position / corners[i].position.w;
        points[i] = Vec2(1 + point.x, 1 - point.y) * Vec2(size) / 2.0f;
        cornerDepths[i] = point.z;
        paints[i] = Vec4(corners[i].color) / 255.0f;
    }
    const float area = Area(points[0], points[1], points[2]);
    if (area == 0) return;
    const glm::ivec2 from = glm::max(glm::min(points[0], glm::min(points[1], points[2])), 0.0f);
    const glm::ivec2 to = glm::min(glm::max(points[0], glm::max(points[1], points[2])), Vec2(size - 1));
    for (int y = from.y; y <= to.y; ++y) {
        for (int x = from.x; x <= to.x; ++x) {
            const Vec2 p = Vec2(x, y) + 0.5f;
            // Dividing by the signed area makes the weights positive inside for either winding, so
            // triangles are drawn from both sides.
            const Vec3 weights = Vec3(Area(p, points[1], points[2]), Area(p, points[2], points[0]),
                                      Area(p, points[0], points[1])) /
                                 area;
            if (std::min({weights.x, weights.y, weights.z}) < 0) continue;
            const int pixel = y * size.x + x;
            const float depth = glm::dot(weights, cornerDepths);
            if (depth > depths[pixel]) continue;
            const Vec4 paint = paints * weights;
            colors[pixel] = glm::mix(colors[pixel], Vec4(Vec3(paint), 1), paint.a);
            // The first corner decides for the whole triangle. Translucent ones leave no depth, so
            // they hide nothing and get no outline.
            if (corners[0].color.a == 255) depths[pixel] = depth;
        }
    }
}

void Raster::Outline(float width, engine::Color color) {
    const auto isSolid = [&](int x, int y) { return depths[y * size.x + x] < kFar; };
    const int reach = static_cast<int>(width);
    std::vector<bool> covered(colors.size());
    for (int y = 1; y < size.y - 1; ++y) {
        for (int x = 1; x < size.x - 1; ++x) {
            const bool isInner =
                isSolid(x - 1, y) && isSolid(x + 1, y) && isSolid(x, y - 1) && isSolid(x, y + 1);
            // Discs round the edge pixels are enough to cover the border, so the inside is
            // skipped.
            if (!isSolid(x, y) || isInner) continue;
            for (int row = std::max(y - reach, 0); row <= std::min(y + reach, size.y - 1); ++row) {
                // Half the disc's width in this row: with a width of 5, a row 3 away reaches 4 to
                // each side.
                const auto half = static_cast<int>(std::sqrt(width * width - (row - y) * (row - y)));
                const auto line = covered.begin() + row * size.x;
                std::fill(line + std::max(x - half, 0), line + std::min(x + half + 1, size.x), true);
            }
        }
    }
    for (std::size_t i = 0; i < colors.size(); ++i) {
        // Fills only what the pixel leaves open, which puts the border behind: an opaque pixel
        // gets none of it, one with alpha 0.5 gets half.
        if (covered[i]) colors[i] += Vec4(color.r, color.g, color.b, 1) * (1 - colors[i].a);
    }
}

std::vector<std::uint8_t> Raster::Shrunk(int factor) const {
    std::vector<std::uint8_t> bytes;
    for (int y = 0; y + factor <= size.y; y += factor) {
        for (int x = 0; x + factor <= size.x; x += factor) {
            Vec4 sum(0);
            for (int i = 0; i < factor * factor; ++i)
                sum += colors[(y + i / factor) * size.x + x + i % factor];
            // Adding 0.5 rounds to the nearest byte, and the clamp keeps 1 at 255.
            const glm::u8vec4 mean =
                glm::clamp(sum / static_cast<float>(factor * factor), 0.0f, 1.0f) * 255.0f + 0.5f;
            bytes.insert(bytes.end(), {mean.r, mean.g, mean.b, mean.a});
        }
    }
    return bytes;
}

}  // namespace pack
