#include "engine/math/Math.h"

#include <algorithm>
#include <cmath>

namespace engine {

Quat FromEuler(Vec3 degrees) {
    // Joints and wheels turn about one axis, and there are many of them: each turn is built from its
    // half angle's sine and cosine alone, and the first turn is the rotation, with no product with no
    // rotation. Turns about up, then right, then forward.
    const auto half = [](float degreesAbout) {
        const float angle = glm::radians(degreesAbout) * 0.5f;
        return Vec2(std::cos(angle), std::sin(angle));
    };
    Quat rotation = kNoRotation;
    bool turned = false;
    const auto turn = [&](const Quat& step) {
        rotation = turned ? rotation * step : step;
        turned = true;
    };
    if (degrees.y != 0) {
        const Vec2 y = half(degrees.y);
        turn(Quat(y.x, 0, y.y, 0));
    }
    if (degrees.x != 0) {
        const Vec2 x = half(degrees.x);
        turn(Quat(x.x, x.y, 0, 0));
    }
    if (degrees.z != 0) {
        const Vec2 z = half(degrees.z);
        turn(Quat(z.x, 0, 0, z.y));
    }
    return rotation;
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 right = axes[0], up = axes[1], forward = axes[2];
    const float level = std::sqrt(forward.x * forward.x + forward.z * forward.z);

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

float Angle(Quat from, Quat to) {
    // From the turn between them: its half angle's sine is the length of its axis part and its cosine
    // the real part, whose sign only says which way round. Exact for small angles, where an arc cosine
    // of the dot product is not.
    const Quat between = glm::conjugate(from) * to;
    const float sine = glm::length(Vec3(between.x, between.y, between.z));
    return glm::degrees(2 * std::atan2(sine, std::abs(between.w)));
}

Quat LookRotation(Vec3 forward) {
    if (glm::dot(forward, forward) < 1e-12f) return kNoRotation;
    const float level = std::sqrt(forward.x * forward.x + forward.z * forward.z);
    if (level == 0) {  // Straight up or down, where the heading is the sign's.
        const float pitch = std::atan2(-forward.y, level);
        return FromEuler(glm::degrees(Vec3(pitch, std::atan2(forward.x, forward.z), 0)));
    }
    // The turn about up to the heading, then about right to the slope, each from the cosine and sine of
    // its angle, with no angle worked out: everything that walks or drives turns so in every frame.
    const auto halfTurn = [](float cosine, float sine, Vec3 axis) {
        float halfCosine, halfSine;
        if (cosine > -0.5f) {
            halfCosine = std::sqrt((1 + cosine) / 2);
            halfSine = sine / (2 * halfCosine);
        } else {  // Nearly turned back, where the cosine's half is the less precise.
            halfSine = std::copysign(std::sqrt((1 - cosine) / 2), sine);
            halfCosine = sine / (2 * halfSine);
        }
        return Quat(halfCosine, axis * halfSine);
    };
    const Quat heading = halfTurn(forward.z / level, forward.x / level, kUp);
    if (forward.y == 0) return heading;
    const float length = std::sqrt(level * level + forward.y * forward.y);
    return heading * halfTurn(level / length, -forward.y / length, kRight);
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
