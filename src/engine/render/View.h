#pragma once

#include "engine/math/Math.h"

namespace engine {

/// A camera at one moment, in world space.
struct View {
    Mat4 toClip{1};
    Vec3 eye{0};
    Vec3 right = kRight;
    Vec3 up = kUp;

    bool operator==(const View&) const = default;
};

}  // namespace engine
