#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// Y is up, +z is forward and +x is right: a yaw of 90 degrees faces +x, a positive pitch looks down.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};

/// The screen and the canvas, in canvas units with the origin at the bottom left. The host scales
/// this picture to its window, so the game never sees real pixels.
inline const Vec2 kScreenSize{750, 1334};

/// Degrees about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// Each angle from 0 up to 360.
Vec3 ToEuler(Quat rotation);
/// The rotation whose forward axis is `forward`; none for a zero vector.
Quat LookRotation(Vec3 forward);
/// The least turn, in degrees from 0 to 180, that takes one rotation to the other.
float Angle(Quat from, Quat to);

/// One step of a critically damped spring that reaches `target` in about `smoothTime`.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};  ///< Of length 1.

    Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
