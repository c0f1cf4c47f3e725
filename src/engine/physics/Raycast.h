#pragma once

#include <cstdint>
#include <optional>

#include "engine/physics/BoxCollider.h"

namespace engine {

struct RaycastHit {
    Ref<BoxCollider> collider;
    Vec3 point{0};
    float distance = 0;
};

constexpr std::uint32_t LayerMask(int layer) {
    return 1u << layer;
}

/// The nearest running box on one of the layers in `mask`.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, std::uint32_t mask = ~0u);

}  // namespace engine
