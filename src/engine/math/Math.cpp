#include "engine/math/Math.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    // Joints and wheels turn about one axis, and there are many of them: the first turn is the rotation,
    // with no product with no rotation.
    std::optional<Quat> rotation;
    const auto turn = [&](float angle, Vec3 axis) {
        if (angle == 0) return;
        const Quat step = glm::angleAxis(angle, axis);
        rotation = rotation ? *rotation * step : step;
    };
    turn(radians.y, kUp);
    turn(radians.x, kRight);
    turn(radians.z, kForward);
    return rotation.value_or(kNoRotation);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 right = axes[0], up = axes[1], forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);

    Vec3 radians{std::atan2(-forward.y, level), 0, 0};
    if (level > 1e-4f) {
        radians.y = std::atan2(forward.x, forward.z);
        radians.z = std::atan2(right.y, up.y);
    } else {  // Looking straight up or down, where yaw and roll are one.
        radians.y = std::atan2(-right.z, right.x);
    }

    Vec3 degrees = glm::degrees(radians);
    for (int axis = 0; axis < 3; ++axis) {
        // Rounding must not turn 0 into 359.9999.
        if (degrees[axis] < 0) degrees[axis] = degrees[axis] > -1e-3f ? 0 : degrees[axis] + 360;
    }
    return degrees;
}

Quat LookRotation(Vec3 forward) {
    if (glm::dot(forward, forward) < 1e-12f) return kNoRotation;
    const float pitch = std::atan2(-forward.y, std::hypot(forward.x, forward.z));
    return FromEuler(glm::degrees(Vec3(pitch, std::atan2(forward.x, forward.z), 0)));
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    const float rate = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-rate * deltaTime);
    const Vec3 offset = current - target;
    const Vec3 drift = (velocity + rate * offset) * deltaTime;
    const Vec3 remaining = (offset + drift) * decay;
    if (glm::dot(offset, remaining) < 0) {
        velocity = Vec3(0);
        return target;
    }
    velocity = (velocity - rate * drift) * decay;
    return target + remaining;
}

}  // namespace engine
