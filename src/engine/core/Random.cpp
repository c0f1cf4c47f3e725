/*
 * Draws numbers by stepping one 64-bit state and scaling the mixed bits. The free functions use
 * the current world's RandomSource, so one extra draw anywhere shifts the results that follow.
 */
#include "engine/core/Random.h"

#include "engine/World.h"

namespace engine {

std::uint64_t RandomSource::Next() {
    // SplitMix64.
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

int RandomSource::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, because max - min can overflow an int. Range(2, 5) has a count of 3 and gives
    // 2, 3 or 4.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float RandomSource::Range(float min, float max) {
    // Masks 24 bits, so t runs from 0 to exactly 1 and max can come up.
    constexpr std::uint64_t kSteps = (1 << 24) - 1;
    const double t = static_cast<double>(Next() & kSteps) / kSteps;
    return static_cast<float>(min + (double{max} - min) * t);
}

Vec3 RandomSource::InsideUnitSphere() {
    // Points in the cube's corners are drawn again, so the number of draws varies.
    while (true) {
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

int Random::Range(int min, int max) {
    return World::Current().Single<RandomSource>().Range(min, max);
}

float Random::Range(float min, float max) {
    return World::Current().Single<RandomSource>().Range(min, max);
}

Vec3 Random::InsideUnitSphere() {
    return World::Current().Single<RandomSource>().InsideUnitSphere();
}

}  // namespace engine
