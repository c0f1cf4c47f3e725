/*
 * Evaluates a cubic Hermite curve through keys sorted by x, holding the end values outside them.
 */
#include "engine/math/Ease.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().x) return keys.front().y;
    if (time >= keys.back().x) return keys.back().y;

    // Slope between a key's two neighbours, one-sided at the ends; adjoining segments share it, so
    // they join smoothly.
    const auto slopeAt = [&](auto key) {
        const Vec2 span = *(key + 1 == keys.end() ? key : key + 1) - *(key == keys.begin() ? key : key - 1);
        return span.y / span.x;
    };
    // The early returns keep `to` off both ends, and `width` is positive even when keys share an
    // x.
    const auto to = std::ranges::upper_bound(keys, time, {}, [](Vec2 key) { return key.x; });
    const auto from = to - 1;
    const float width = to->x - from->x;
    const float t = (time - from->x) / width;
    const float bend = (1 - t) * slopeAt(from) - t * slopeAt(to);
    return glm::mix(from->y, to->y, t * t * (3 - 2 * t)) + t * (1 - t) * width * bend;
}

}  // namespace engine
