#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

/// A box in the world. Its axes are not normalised, so a scale of 0 needs no special case.
struct Volume {
    Volume(Vec3 center, const glm::mat3& halfAxes);

    float ReachAlong(Vec3 direction) const;

    Vec3 center;
    glm::mat3 halfAxes;
    Vec3 reach{0};  ///< Along the world's axes.
};

/// Whether no axis separates them: neither's face normals, nor the crossings of their edges.
bool Touch(const Volume& a, const Volume& b);

/// Finds the pairs (i, j), i < j, of volumes that touch and whose groups differ, ordered by i and then j.
/// It sorts the volumes along x and sweeps them, so that each is compared only with those whose extent
/// along x begins within its own, meets them along z before testing them in full, and keeps its order of
/// the volumes from one search to the next, since they move little between frames.
class PairFinder {
public:
    const std::vector<std::pair<std::size_t, std::size_t>>& Find(std::span<const Volume> volumes,
                                                                 std::span<const void* const> groups);

private:
    struct Extent {
        float high;         ///< Along x.
        float zLow, zHigh;  ///< Along z; without bounds where that is no number.
    };
    struct Start {
        float low;  ///< Along x.
        std::uint32_t index;
    };

    std::vector<Extent> extents;     ///< By volume.
    std::vector<Start> starts;       ///< By `low`.
    std::vector<std::size_t> order;  ///< The volumes by `low` in the last search.
    std::vector<std::size_t> unbounded;
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
};

}  // namespace engine
