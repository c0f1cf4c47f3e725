#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

/// A box in the world. Its axes are not normalised, so a scale of 0 needs no special case.
struct Volume {
    Volume(Vec3 center, const glm::mat3& halfAxes) : center(center), halfAxes(halfAxes) {
        // Summed in the order of the axes, as a sum of the three vectors would be.
        for (int k = 0; k < 3; ++k) {
            reach[k] = std::abs(halfAxes[0][k]) + std::abs(halfAxes[1][k]) + std::abs(halfAxes[2][k]);
        }
    }

    float ReachAlong(Vec3 direction) const;

    Vec3 center;
    glm::mat3 halfAxes;
    Vec3 reach{0};  ///< Along the world's axes.
};

/// Whether no axis separates them: neither's face normals, nor the crossings of their edges.
bool Touch(const Volume& a, const Volume& b);

/// Whether `separates(edge, otherEdge)` holds for any of the fifteen axes that may part `a` and `b`, each
/// the crossing of two of their edges: each box's face normals first, then an edge of each, axis by axis.
template <class Separates>
bool AnyAxisSeparates(const Volume& a, const Volume& b, const Separates& separates) {
    for (int i = 0; i < 3; ++i) {
        const int next = (i + 1) % 3;
        if (separates(a.halfAxes[i], a.halfAxes[next]) || separates(b.halfAxes[i], b.halfAxes[next]))
            return true;
        for (int j = 0; j < 3; ++j) {
            if (separates(a.halfAxes[i], b.halfAxes[j])) return true;
        }
    }
    return false;
}

/// Finds the pairs (i, j), i < j, of volumes that touch and whose groups differ, ordered by i and then j.
/// It sorts the volumes along x and sweeps them, so that each is compared only with those whose extent
/// along x begins within its own, meets them along z before testing them in full, and keeps its order of
/// the volumes from one search to the next, since they move little between frames.
class PairFinder {
public:
    using Pairs = std::vector<std::pair<std::size_t, std::size_t>>;

    /// A volume in the sweep: its extent, widened a little so that rounding never drops a pair that
    /// `Touch` would keep.
    struct Entry {
        float low = 0, high = 0;    ///< Along x.
        float zLow = 0, zHigh = 0;  ///< Along z; without bounds where that is no number.
        const void* group = nullptr;
        std::uint32_t index = 0;  ///< The volume's.
    };

    /// Sets the extent of `entry`. False where the extent along x is no number: such a volume has to be
    /// compared with every other, as `Touch` may keep it, and `Sweep` cannot take it.
    static bool Bound(const Volume& volume, Entry& entry);

    const Pairs& Find(std::span<const Volume> volumes, std::span<const void* const> groups);

    /// The pairs that `Find` gives, in its order, of `entries` whose extents are all bounded along x, with
    /// `volume(index)` giving each one's volume. Sorts `entries` by `low` on the way, by insertion, which is
    /// quick on the nearly sorted order that they kept from the last frame.
    template <class VolumeOf>
    const Pairs& Sweep(std::vector<Entry>& entries, const VolumeOf& volume);

private:
    std::vector<Entry> entries;      ///< By `low` in the last search.
    std::vector<std::size_t> order;  ///< The volumes of `entries`, then the unbounded ones.
    std::vector<std::size_t> unbounded;
    Pairs pairs;
};

inline bool PairFinder::Bound(const Volume& volume, Entry& entry) {
    const auto widened = [](float center, float reach) {
        const float margin = (std::abs(center) + reach) * 1e-5f + 1e-6f;
        return std::pair{center - reach - margin, center + reach + margin};
    };
    std::tie(entry.low, entry.high) = widened(volume.center.x, volume.reach.x);
    std::tie(entry.zLow, entry.zHigh) = widened(volume.center.z, volume.reach.z);
    // No number along z is compared along x alone, as `Touch` may keep it.
    if (!(entry.zLow <= entry.zHigh)) {
        entry.zLow = -std::numeric_limits<float>::infinity();
        entry.zHigh = std::numeric_limits<float>::infinity();
    }
    return entry.low <= entry.high;
}

template <class VolumeOf>
const PairFinder::Pairs& PairFinder::Sweep(std::vector<Entry>& sorted, const VolumeOf& volume) {
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        if (!(sorted[i - 1].low > sorted[i].low)) continue;
        const Entry entry = sorted[i];
        std::size_t j = i;
        for (; j > 0 && sorted[j - 1].low > entry.low; --j) sorted[j] = sorted[j - 1];
        sorted[j] = entry;
    }
    pairs.clear();
    // Each extent meets those that begin after it, until one begins beyond its end along x; only those
    // that also meet it along z, as few do, and are of another group are tested in full.
    const Entry* const end = sorted.data() + sorted.size();
    for (const Entry* entry = sorted.data(); entry != end; ++entry) {
        for (const Entry* other = entry + 1; other != end && other->low <= entry->high; ++other) {
            if (other->zLow <= entry->zHigh && entry->zLow <= other->zHigh && other->group != entry->group) {
                const auto [first, second] = std::minmax(entry->index, other->index);
                if (Touch(volume(first), volume(second))) pairs.emplace_back(first, second);
            }
        }
    }
    std::ranges::sort(pairs);
    return pairs;
}

}  // namespace engine
