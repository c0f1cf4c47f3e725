#include "engine/text/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kFar = 1e4f;
constexpr float kFullCoverage = 255;
constexpr float kHalfCoverage = kFullCoverage / 2;

bool IsInside(int coverage) {
    return coverage > static_cast<int>(kHalfCoverage);
}

float CoverageAt(const GlyphBitmap& bitmap, int x, int y) {
    const bool isWithin = x >= 0 && y >= 0 && x < bitmap.width && y < bitmap.height;
    return isWithin ? bitmap.coverage[y * bitmap.width + x] : 0;
}

/// Calls `visit` with each point between two neighbouring pixels where the coverage passes a half.
void ForEachEdgePoint(const GlyphBitmap& bitmap, auto visit) {
    // Two rows, with an empty pixel beyond each end.
    std::vector<int> upper(bitmap.width + 2);
    std::vector<int> lower(bitmap.width + 2);
    const auto share = [](int from, int to) {
        return (kHalfCoverage - static_cast<float>(from)) / static_cast<float>(to - from);
    };
    for (int y = -1; y < bitmap.height; ++y, upper.swap(lower)) {
        if (y + 1 < bitmap.height) {
            std::copy_n(bitmap.coverage.begin() + (y + 1) * bitmap.width, bitmap.width, lower.begin() + 1);
        } else {
            std::ranges::fill(lower, 0);
        }
        for (int x = -1; x < bitmap.width; ++x) {
            const int here = upper[x + 1], right = upper[x + 2], below = lower[x + 1];
            if (IsInside(here) != IsInside(right)) visit(Vec2(x, y) + Vec2(share(here, right), 0));
            if (IsInside(here) != IsInside(below)) visit(Vec2(x, y) + Vec2(0, share(here, below)));
        }
    }
}

/// For each point of a grid, the nearest edge point that is known so far. Units are steps of the grid.
class NearestEdges {
public:
    explicit NearestEdges(glm::ivec2 count) : count(count), cells((count.x + 2) * (count.y + 2)) {}

    /// Tells the four points around it.
    void Add(Vec2 edge) {
        const glm::ivec2 low = glm::clamp(glm::ivec2(edge), glm::ivec2(0), count - 1);
        for (const int y : {low.y, low.y + 1}) {
            for (const int x : {low.x, low.x + 1}) Offer(x, y, edge);
        }
    }

    /// Hands the edge points on from neighbour to neighbour, down the rows and then up.
    void Spread() {
        for (int y = 0; y < count.y; ++y) SweepRow(y, y - 1);
        for (int y = count.y - 1; y >= 0; --y) SweepRow(y, y + 1);
    }

    float DistanceAt(int x, int y) { return std::sqrt(At(x, y).squaredDistance); }

private:
    struct Cell {
        Vec2 edge{kFar};
        float squaredDistance = kFar * kFar;
    };

    /// There is one more cell beyond each side.
    Cell& At(int x, int y) { return cells[(y + 1) * (count.x + 2) + x + 1]; }

    void Offer(int x, int y, Vec2 edge) {
        const Vec2 offset = edge - Vec2(x, y);
        const float squared = glm::dot(offset, offset);
        if (Cell& cell = At(x, y); squared < cell.squaredDistance) cell = {edge, squared};
    }

    void SweepRow(int y, int lastRow) {
        for (int x = 0; x < count.x; ++x) {
            for (const int column : {x - 1, x, x + 1}) Offer(x, y, At(column, lastRow).edge);
            Offer(x, y, At(x - 1, y).edge);
        }
        for (int x = count.x - 1; x >= 0; --x) Offer(x, y, At(x + 1, y).edge);
    }

    glm::ivec2 count;
    std::vector<Cell> cells;
};

}  // namespace

std::vector<float> SignedDistances(const GlyphBitmap& bitmap, glm::ivec2 first, int pitch, glm::ivec2 count) {
    const auto step = static_cast<float>(pitch);
    NearestEdges nearest(count);
    ForEachEdgePoint(bitmap, [&](Vec2 edge) { nearest.Add((edge - Vec2(first)) / step); });
    nearest.Spread();

    std::vector<float> distances;
    distances.reserve(static_cast<std::size_t>(count.x) * count.y);
    for (int y = 0; y < count.y; ++y) {
        for (int x = 0; x < count.x; ++x) {
            // Where the edge runs through the pixel itself, its coverage is the better measure.
            const float uncovered =
                0.5f - CoverageAt(bitmap, first.x + x * pitch, first.y + y * pitch) / kFullCoverage;
            const bool isOnEdge = std::abs(uncovered) < 0.5f;
            const float distance = std::copysign(nearest.DistanceAt(x, y) * step, uncovered);
            distances.push_back(isOnEdge && std::abs(distance) < 1 ? uncovered : distance);
        }
    }
    return distances;
}

}  // namespace engine
