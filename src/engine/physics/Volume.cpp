#include "engine/physics/Volume.h"

#include <algorithm>
#include <cmath>

namespace engine {

Volume::Volume(Vec3 center, const glm::mat3& halfAxes) : center(center), halfAxes(halfAxes) {
    for (int i = 0; i < 3; ++i) reach += glm::abs(halfAxes[i]);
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

std::vector<std::pair<std::size_t, std::size_t>> TouchingPairs(std::span<const Volume> volumes,
                                                               std::span<const void* const> groups) {
    // Each volume's extent along x, widened a little so that rounding never drops a pair that `Touch`
    // would keep. One that is not finite is compared with every other, as `Touch` may keep it.
    struct Extent {
        float low, high;
        std::size_t index;
    };
    std::vector<Extent> extents;
    std::vector<std::size_t> unbounded;
    extents.reserve(volumes.size());
    for (std::size_t i = 0; i < volumes.size(); ++i) {
        const float center = volumes[i].center.x, reach = volumes[i].reach.x;
        const float margin = (std::abs(center) + reach) * 1e-5f + 1e-6f;
        if (std::isfinite(center - reach - margin) && std::isfinite(center + reach + margin)) {
            extents.push_back({center - reach - margin, center + reach + margin, i});
        } else {
            unbounded.push_back(i);
        }
    }
    std::ranges::sort(extents, {}, &Extent::low);

    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    const auto consider = [&](std::size_t i, std::size_t j) {
        if (i > j) std::swap(i, j);
        if (groups[i] != groups[j] && Touch(volumes[i], volumes[j])) pairs.emplace_back(i, j);
    };
    std::vector<const Extent*> open;
    open.reserve(extents.size());
    for (const Extent& extent : extents) {
        std::erase_if(open, [&](const Extent* other) { return other->high < extent.low; });
        for (const Extent* other : open) consider(other->index, extent.index);
        open.push_back(&extent);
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
