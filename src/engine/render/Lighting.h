#pragma once

#include <algorithm>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

class Light;

/// The light of one frame. Colours are factors on a surface's own.
struct Lighting {
    struct Lamp {
        Vec3 position;
        Vec3 color;
        float range;

        bool operator==(const Lamp&) const = default;
    };

    /// From the running lights; plain daylight when there is no sun.
    static Lighting OfScene();
    /// `direction` is the way that the sun shines.
    Lighting(const Light& sun, Vec3 direction);

    /// The sky's and the sun's light on a surface.
    Vec3 On(Vec3 normal) const { return On(FacingOf(normal)); }
    /// How a surface faces the sky and the sun, which stays while only their colours change.
    struct Facing {
        float sky;
        float sun;
    };
    Facing FacingOf(Vec3 normal) const {
        // The sky is brighter overhead and to one side, which keeps the faces in the shade apart.
        return {0.94f + 0.06f * normal.y + 0.05f * (normal.x * toSun.z - normal.z * toSun.x),
                std::clamp(glm::dot(normal, toSun) / toSun.y, 0.0f, 1.1f)};
    }
    Vec3 On(Facing facing) const { return ambient * facing.sky + sunlight * facing.sun; }
    /// What a shadow leaves of the light on the ground.
    Vec3 ShadowFactor() const { return ambient / glm::max(ambient + sunlight, 0.001f); }

    bool operator==(const Lighting&) const = default;

    Vec3 toSun;  ///< Always well above the horizon.
    Vec3 ambient;
    Vec3 sunlight;   ///< On level ground.
    float darkness;  ///< 0 by day, 1 at night.
    std::vector<Lamp> lamps;
};

}  // namespace engine
