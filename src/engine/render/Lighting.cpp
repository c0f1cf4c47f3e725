/*
 * Turns the running lights into factors for shading. The sun is settled first, because each lamp's
 * strength is scaled by the darkness that it leaves.
 */
#include "engine/render/Lighting.h"

#include "engine/render/Light.h"
#include "engine/scene/Node.h"
#include "engine/scene/RunningList.h"

namespace engine {
namespace {

// Least height of `toSun` before it is normalised, so that `FacingOf` divides by a positive y.
constexpr float kLowestSun = 0.25f;
const Vec3 kLuminance{0.3f, 0.59f, 0.11f};

Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

}  // namespace

Lighting::Lighting(const Light& sun, Vec3 direction) {
    const Vec3 color = Rgb(sun.color);
    toSun = glm::normalize(Vec3(-direction.x, std::max(-direction.y, kLowestSun), -direction.z));
    ambient = glm::mix(Rgb(sun.nightAmbient), Rgb(sun.ambient), color);
    // Fills what `ambient` leaves: under a white sun of intensity 1, red on level ground gets 0.68
    // + 0.32 = 1.
    sunlight = (1.0f - Rgb(sun.ambient)) * color * sun.intensity;
    darkness = 1 - glm::smoothstep(0.3f, 0.9f, glm::dot(color, kLuminance));
}

Lighting Lighting::OfScene() {
    auto& lights = RunningList<Light>::Current();
    Lighting lighting(Light(), FromEuler(Light::kUsualTurn) * kForward);
    lights.ForEach([&](const Light& light) {
        if (light.type == LightType::Sun) lighting = Lighting(light, light.GetNode().Forward());
    });
    lights.ForEach([&](const Light& light) {
        const float strength = light.intensity * lighting.darkness;
        // By day `darkness` is 0, so no lamp is listed.
        if (light.type != LightType::Lamp || strength <= 0 || light.range <= 0) return;
        lighting.lamps.push_back({light.GetNode().Position(), Rgb(light.color) * strength, light.range});
    });
    return lighting;
}

}  // namespace engine
