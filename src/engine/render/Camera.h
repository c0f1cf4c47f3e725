#pragma once

#include <boost/describe/class.hpp>
#include <limits>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// A perspective view along its node's forward axis. Screen points count from the bottom left.
class Camera : public Component {
public:
    /// The running camera that was enabled last; empty when there is none.
    static Ref<Camera> Main();

    /// z is the distance in front of the camera: not above 0 for a point behind it.
    Vec3 WorldToScreen(Vec3 point) const;
    /// The point under `screen` at `depth` in front of the camera.
    Vec3 ScreenToWorld(Vec2 screen, float depth) const;
    Ray ScreenRay(Vec2 screen) const;

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix(float aspect) const;

    float fieldOfView = 30;  ///< Vertical, in degrees.
    float nearClip = 0.3f;
    float farClip = 500;
    Color background;

private:
    void OnEnable() override;
    void OnDisable() override;
    /// How far from the eye the screen stands, in screen units; worked out again when the field of view
    /// changes, since every icon that follows something in the world asks for it in every frame.
    float FocalLength() const;

    /// The turn that brings the world into the camera's view, worked out again when its node's world
    /// matrix is, rather than from every holder's turn for each point that it projects.
    Quat Unturning() const;

    mutable float focalLength = 0;
    mutable float focalFieldOfView = std::numeric_limits<float>::quiet_NaN();
    mutable Quat unturning = kNoRotation;
    mutable std::uint64_t unturningGeneration = 0;  ///< Of the node's world matrix; none is 0.

    BOOST_DESCRIBE_CLASS(Camera, (), (fieldOfView, nearClip, farClip, background), (), ())
};

}  // namespace engine
