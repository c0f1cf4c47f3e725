/*
 * Finds the nearest box along a ray by testing each running box on the masked layers. The ray is
 * taken into the box's own space, where the sides line up with the axes, and cut by one pair of
 * planes after another.
 */
#include "engine/physics/Raycast.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/scene/RunningList.h"

namespace engine {
namespace {

std::optional<float> DistanceTo(const BoxCollider& box, const Ray& ray, float maxDistance) {
    const auto origin = box.GetNode().ToLocal(ray.origin);
    if (!origin) return std::nullopt;
    const Vec3 start = *origin - box.center;
    // Not brought back to length 1, so distances along it stay those of the world: a node scaled
    // by 2 halves the step.
    const Vec3 step = glm::inverse(glm::mat3(box.GetNode().WorldMatrix())) * ray.direction;
    const Vec3 half = glm::abs(box.size) / 2.0f;

    // The stretch within all pairs of planes so far. A ray that starts inside a box hits it at 0.
    float enter = 0, leave = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        // Parallel to this pair of planes: it lies between them all the way or not at all, and
        // there is nothing to divide by.
        if (step[axis] == 0) {
            if (std::abs(start[axis]) > half[axis]) return std::nullopt;
            continue;
        }
        const float low = (-half[axis] - start[axis]) / step[axis];
        const float high = (half[axis] - start[axis]) / step[axis];
        enter = std::max(enter, std::min(low, high));
        leave = std::min(leave, std::max(low, high));
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

}  // namespace

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, std::uint32_t mask) {
    std::optional<RaycastHit> nearest;
    RunningList<BoxCollider>::Current().ForEach([&](BoxCollider& box) {
        if ((LayerMask(box.GetNode().layer) & mask) == 0) return;
        const auto distance = DistanceTo(box, ray, maxDistance);
        if (distance && (!nearest || *distance < nearest->distance))
            nearest = {box, ray.At(*distance), *distance};
    });
    return nearest;
}

}  // namespace engine
