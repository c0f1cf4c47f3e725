#include "engine/text/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kFar = 1e7f;

/// Spreads squared distances along a row or column: each value is the foot of a parabola, and the
/// result is their lower envelope.
class LineSpreader {
public:
    explicit LineSpreader(int longest) : feet(longest), apex(longest), from(longest + 1) {}

    void Spread(float* line, int length, int stride) {
        for (int i = 0; i < length; ++i) feet[i] = line[i * stride];

        int last = 0;
        apex[0] = 0;
        from[0] = -INFINITY;
        for (int i = 1; i < length; ++i) {
            float crossing = Crossing(apex[last], i);
            while (crossing <= from[last]) crossing = Crossing(apex[--last], i);
            apex[++last] = i;
            from[last] = crossing;
        }
        from[last + 1] = INFINITY;

        for (int i = 0, k = 0; i < length; ++i) {
            while (from[k + 1] < static_cast<float>(i)) ++k;
            line[i * stride] = feet[apex[k]] + static_cast<float>((i - apex[k]) * (i - apex[k]));
        }
    }

private:
    float Crossing(int a, int b) const {
        return (feet[b] - feet[a] + static_cast<float>(b * b - a * a)) / static_cast<float>(2 * (b - a));
    }

    std::vector<float> feet;
    std::vector<int> apex;    ///< Of each parabola on the envelope.
    std::vector<float> from;  ///< Where each of them takes over.
};

/// The squared distance of each pixel to the shape, or to what is outside it.
std::vector<float> SquaredDistances(const std::vector<float>& coverage, int width, int height, bool toShape) {
    std::vector<float> grid(coverage.size());
    std::ranges::transform(coverage, grid.begin(), [toShape](float covered) {
        const float share = toShape ? covered : 1 - covered;
        const float gap = std::max(0.5f - share, 0.0f);
        return share > 0 ? gap * gap : kFar;
    });

    LineSpreader spreader(std::max(width, height));
    for (int x = 0; x < width; ++x) spreader.Spread(&grid[x], height, width);
    for (int y = 0; y < height; ++y) spreader.Spread(&grid[y * width], width, 1);
    return grid;
}

}  // namespace

std::vector<float> SignedDistances(const std::vector<float>& coverage, int width, int height) {
    std::vector<float> distances = SquaredDistances(coverage, width, height, true);
    const std::vector<float> inward = SquaredDistances(coverage, width, height, false);
    for (std::size_t i = 0; i < distances.size(); ++i) {
        distances[i] = std::sqrt(distances[i]) - std::sqrt(inward[i]);
    }
    return distances;
}

}  // namespace engine
