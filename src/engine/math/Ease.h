#pragma once

#include <boost/describe/enum.hpp>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

BOOST_DEFINE_ENUM_CLASS(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InQuart, OutBack)

/// Maps progress from 0 to 1 onto eased progress, exactly 0 and 1 at the ends.
float Evaluate(Ease ease, float t);

/// A keyed curve: a smooth line through (time, value) points in rising time, level beyond its ends.
struct Curve {
    std::vector<Vec2> keys;

    float Evaluate(float time) const;
};

}  // namespace engine
