#include "engine/math/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

float Evaluate(Ease ease, float t) {
    constexpr float kPi = std::numbers::pi_v<float>;
    constexpr float kOvershoot = 1.70158f;  // Ten per cent beyond the end.

    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - left * left;
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutBack: return 1 + left * left * (kOvershoot - (kOvershoot + 1) * left);
    }
    return t;
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().x) return keys.front().y;
    if (time >= keys.back().x) return keys.back().y;

    const auto slopeAt = [&](auto key) {
        const Vec2 span = *(key + 1 == keys.end() ? key : key + 1) - *(key == keys.begin() ? key : key - 1);
        return span.y / span.x;
    };
    const auto to = std::ranges::upper_bound(keys, time, {}, [](Vec2 key) { return key.x; });
    const auto from = to - 1;
    const float width = to->x - from->x;
    const float t = (time - from->x) / width;
    const float bend = (1 - t) * slopeAt(from) - t * slopeAt(to);
    return glm::mix(from->y, to->y, t * t * (3 - 2 * t)) + t * (1 - t) * width * bend;
}

}  // namespace engine
