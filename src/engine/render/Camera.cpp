/*
 * Projects points between world and screen as if the screen stood `FocalLength()` in front of the
 * eye, centred on the forward axis. Enabling a camera lists it as running, and the list's last is
 * the main one.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/scene/Node.h"
#include "engine/scene/RunningList.h"

namespace engine {
Ref<Camera> Camera::Main() {
    return RunningList<Camera>::Current().Last();
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 seen = Unturning() * (point - GetNode().Position());
    // Level with the eye there is nothing to divide by; z of 0 tells the caller it is not in
    // front.
    if (seen.z == 0) return Vec3(0);
    return {kScreenSize / 2.0f + Vec2(seen) * (FocalLength() / seen.z), seen.z};
}

Vec3 Camera::ScreenToWorld(Vec2 screen, float depth) const {
    const Vec3 seen{(screen - kScreenSize / 2.0f) * (depth / FocalLength()), depth};
    return GetNode().Position() + GetNode().Rotation() * seen;
}

Ray Camera::ScreenRay(Vec2 screen) const {
    const Vec3 seen{screen - kScreenSize / 2.0f, FocalLength()};
    return {GetNode().Position(), GetNode().Rotation() * glm::normalize(seen)};
}

Mat4 Camera::ViewMatrix() const {
    // A point is moved first and turned second.
    return glm::translate(glm::mat4_cast(glm::conjugate(GetNode().Rotation())), -GetNode().Position());
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

Quat Camera::Unturning() const {
    const Node& node = GetNode();
    // Called for its effect: the generation read next must be that of the current pose.
    node.WorldMatrix();
    if (node.PoseGeneration() != unturningGeneration) {
        unturning = glm::conjugate(node.Rotation());
        unturningGeneration = node.PoseGeneration();
    }
    return unturning;
}

float Camera::FocalLength() const {
    // The NaN it starts with equals nothing, so the first call computes. At 90 degrees the result
    // is half the screen's height.
    if (fieldOfView != focalFieldOfView) {
        focalFieldOfView = fieldOfView;
        focalLength = kScreenSize.y / 2 / std::tan(glm::radians(fieldOfView) / 2);
    }
    return focalLength;
}

void Camera::OnEnable() {
    RunningList<Camera>::Current().Add(*this);
}

void Camera::OnDisable() {
    RunningList<Camera>::Current().Remove(*this);
}

}  // namespace engine
