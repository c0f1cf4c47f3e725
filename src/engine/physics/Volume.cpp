#include "engine/physics/Volume.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <tuple>

namespace engine {

float Volume::ReachAlong(Vec3 direction) const {
    const Vec3 parts = glm::abs(direction * halfAxes);
    return parts.x + parts.y + parts.z;
}

namespace {

/// Whether the centre of `inner`, at `offset` from that of `outer`, lies within three quarters of each of
/// `outer`'s half axes, which stand square to each other to within a thousandth, none more than a hundred
/// times as long as another, and neither box so large or so thin that a product leaves the range of a
/// float. No axis separates the two then: along any direction the distance between the centres is at
/// most about nine tenths of `outer`'s reach, and rounding moves either by less than a thousandth of it.
bool WellWithin(const Volume& outer, const Volume& inner, Vec3 offset) {
    const glm::mat3& axes = outer.halfAxes;
    const Vec3 lengths(glm::dot(axes[0], axes[0]), glm::dot(axes[1], axes[1]), glm::dot(axes[2], axes[2]));
    const float longest = std::max({lengths.x, lengths.y, lengths.z});
    const float shortest = std::min({lengths.x, lengths.y, lengths.z});
    // Each test is false for a value that is no number.
    if (!(shortest >= 1e-12f && longest <= 1e12f && shortest >= longest * 1e-4f && inner.reach.x <= 1e12f &&
          inner.reach.y <= 1e12f && inner.reach.z <= 1e12f))
        return false;
    for (int k = 0; k < 3; ++k) {
        const int next = (k + 1) % 3;
        const float across = glm::dot(axes[k], axes[next]);
        if (!(across * across <= 1e-6f * lengths[k] * lengths[next])) return false;
        if (!(std::abs(glm::dot(offset, axes[k])) <= 0.75f * lengths[k])) return false;
    }
    return true;
}

}  // namespace

bool Touch(const Volume& a, const Volume& b) {
    const Vec3 offset = b.center - a.center;
    if (std::abs(offset.x) > a.reach.x + b.reach.x || std::abs(offset.z) > a.reach.z + b.reach.z)
        return false;
    const bool aLarger = a.reach.x + a.reach.y + a.reach.z >= b.reach.x + b.reach.y + b.reach.z;
    const Volume& larger = aLarger ? a : b;
    const Volume& smaller = aLarger ? b : a;
    // Touching boxes often hold each other's centre, the smaller's mostly in the larger, which spares
    // testing all fifteen axes.
    if (WellWithin(larger, smaller, offset)) return true;

    // Both reaches are at least 0, and a rounded sum is never below either of its terms: a distance within
    // the reach of one box is within their sum, and the other's reach, which the larger box seldom needs,
    // can then stay unknown.
    const auto separates = [&](Vec3 edge, Vec3 otherEdge) {
        const Vec3 normal = glm::cross(edge, otherEdge);
        if (glm::dot(normal, normal) < 1e-9f) return false;
        const float distance = std::abs(glm::dot(offset, normal));
        const float reach = larger.ReachAlong(normal);
        if (!(distance > reach)) return false;
        return distance > reach + smaller.ReachAlong(normal);
    };
    return !AnyAxisSeparates(a, b, separates);
}

const PairFinder::Pairs& PairFinder::Find(std::span<const Volume> volumes,
                                          std::span<const void* const> groups) {
    if (order.size() != volumes.size()) {
        order.resize(volumes.size());
        std::iota(order.begin(), order.end(), 0);
    }
    entries.clear();
    unbounded.clear();
    for (const std::size_t i : order) {
        Entry entry{.group = groups[i], .index = static_cast<std::uint32_t>(i)};
        if (Bound(volumes[i], entry)) {
            entries.push_back(entry);
        } else {
            unbounded.push_back(i);
        }
    }
    Sweep(entries, [&](std::size_t i) -> const Volume& { return volumes[i]; });
    order.clear();
    for (const Entry& entry : entries) order.push_back(entry.index);
    order.insert(order.end(), unbounded.begin(), unbounded.end());

    if (unbounded.empty()) return pairs;
    std::ranges::sort(unbounded);
    for (const std::size_t i : unbounded) {
        for (std::size_t j = 0; j < volumes.size(); ++j) {
            if (j == i || (std::ranges::binary_search(unbounded, j) && j < i)) continue;
            const auto [first, second] = std::minmax(i, j);
            if (groups[first] != groups[second] && Touch(volumes[first], volumes[second]))
                pairs.emplace_back(first, second);
        }
    }
    std::ranges::sort(pairs);
    return pairs;
}

}  // namespace engine
