#include "engine/physics/Volume.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace engine {

Volume::Volume(Vec3 center, const glm::mat3& halfAxes) : center(center), halfAxes(halfAxes) {
    // Summed in the order of the axes, as a sum of the three vectors would be.
    for (int k = 0; k < 3; ++k) {
        reach[k] = std::abs(halfAxes[0][k]) + std::abs(halfAxes[1][k]) + std::abs(halfAxes[2][k]);
    }
}

float Volume::ReachAlong(Vec3 direction) const {
    const Vec3 parts = glm::abs(direction * halfAxes);
    return parts.x + parts.y + parts.z;
}

bool Touch(const Volume& a, const Volume& b) {
    const Vec3 offset = b.center - a.center;
    if (std::abs(offset.x) > a.reach.x + b.reach.x || std::abs(offset.z) > a.reach.z + b.reach.z)
        return false;

    const auto separates = [&](Vec3 edge, Vec3 otherEdge) {
        const Vec3 normal = glm::cross(edge, otherEdge);
        if (glm::dot(normal, normal) < 1e-9f) return false;
        return std::abs(glm::dot(offset, normal)) > a.ReachAlong(normal) + b.ReachAlong(normal);
    };
    for (int i = 0; i < 3; ++i) {
        const int next = (i + 1) % 3;
        if (separates(a.halfAxes[i], a.halfAxes[next]) || separates(b.halfAxes[i], b.halfAxes[next]))
            return false;
        for (int j = 0; j < 3; ++j) {
            if (separates(a.halfAxes[i], b.halfAxes[j])) return false;
        }
    }
    return true;
}

const std::vector<std::pair<std::size_t, std::size_t>>& PairFinder::Find(
    std::span<const Volume> volumes, std::span<const void* const> groups) {
    // Each volume's extent along x, widened a little so that rounding never drops a pair that `Touch`
    // would keep. One whose extent is no number is compared with every other, as `Touch` may keep it.
    if (order.size() != volumes.size()) {
        order.resize(volumes.size());
        std::iota(order.begin(), order.end(), 0);
    }
    const auto widened = [](float center, float reach) {
        const float margin = (std::abs(center) + reach) * 1e-5f + 1e-6f;
        return std::pair{center - reach - margin, center + reach + margin};
    };
    extents.resize(volumes.size());
    starts.clear();
    unbounded.clear();
    for (const std::size_t i : order) {
        const auto [low, high] = widened(volumes[i].center.x, volumes[i].reach.x);
        auto [zLow, zHigh] = widened(volumes[i].center.z, volumes[i].reach.z);
        // No number along z is compared along x alone, as `Touch` may keep it.
        if (!(zLow <= zHigh)) {
            zLow = -std::numeric_limits<float>::infinity();
            zHigh = std::numeric_limits<float>::infinity();
        }
        extents[i] = {high, zLow, zHigh};
        if (low <= high) {
            starts.push_back({low, static_cast<std::uint32_t>(i)});
        } else {
            unbounded.push_back(i);
        }
    }
    // By insertion, which is quick on the nearly sorted order of the last frame.
    for (std::size_t i = 1; i < starts.size(); ++i) {
        const Start start = starts[i];
        std::size_t j = i;
        for (; j > 0 && starts[j - 1].low > start.low; --j) starts[j] = starts[j - 1];
        starts[j] = start;
    }
    order.clear();
    for (const Start& start : starts) order.push_back(start.index);
    order.insert(order.end(), unbounded.begin(), unbounded.end());
    std::ranges::sort(unbounded);

    pairs.clear();
    const auto consider = [&](std::size_t i, std::size_t j) {
        if (i > j) std::swap(i, j);
        if (groups[i] != groups[j] && Touch(volumes[i], volumes[j])) pairs.emplace_back(i, j);
    };
    // Each extent meets those that begin after it, until one begins beyond its end along x; only those
    // of another group that also meet it along z are tested in full.
    for (std::size_t k = 0; k < starts.size(); ++k) {
        const std::size_t i = starts[k].index;
        const Extent extent = extents[i];
        const void* const group = groups[i];
        for (std::size_t next = k + 1; next < starts.size() && starts[next].low <= extent.high; ++next) {
            const std::size_t j = starts[next].index;
            const Extent& other = extents[j];
            if (groups[j] != group && other.zLow <= extent.zHigh && extent.zLow <= other.zHigh) {
                const auto [first, second] = std::minmax(i, j);
                if (Touch(volumes[first], volumes[second])) pairs.emplace_back(first, second);
            }
        }
    }
    for (const std::size_t i : unbounded) {
        for (std::size_t j = 0; j < volumes.size(); ++j) {
            if (j != i && (!std::ranges::binary_search(unbounded, j) || j > i)) consider(i, j);
        }
    }
    std::ranges::sort(pairs);
    return pairs;
}

}  // namespace engine
