#pragma once

#include <cstdint>
#include <iterator>

#include "engine/math/Math.h"

namespace engine {

/// A small generator that gives the same numbers for the same seed on every machine.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0) : state(seed) {}

    /// From `min` up to but excluding `max`; `min` when the range is empty.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max);
    Vec3 InsideUnitSphere();

private:
    std::uint64_t Next();

    std::uint64_t state;
};

/// The running world's chance: integer draws exclude the top, real draws include it.
namespace Random {

int Range(int min, int max);
float Range(float min, float max);
Vec3 InsideUnitSphere();

/// One entry of a list that is not empty.
template <class List>
const auto& Pick(const List& list) {
    return list[static_cast<std::size_t>(Range(0, static_cast<int>(std::size(list))))];
}
}  // namespace Random

}  // namespace engine
