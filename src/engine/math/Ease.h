#pragma once

#include <boost/describe/enum.hpp>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

BOOST_DEFINE_ENUM_CLASS(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InQuart, OutBack)

/// Maps progress from 0 to 1 onto eased progress, exactly 0 and 1 at the ends. In line: the animators'
/// tracks and the tweens ask for it many times in every frame.
inline float Evaluate(Ease ease, float t) {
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

/// A keyed curve: a smooth line through (time, value) points in rising time, level beyond its ends.
struct Curve {
    std::vector<Vec2> keys;

    float Evaluate(float time) const;
};

}  // namespace engine
