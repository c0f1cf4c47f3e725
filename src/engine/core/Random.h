#pragma once

#include <cstdint>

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

}  // namespace Random

}  // namespace engine
