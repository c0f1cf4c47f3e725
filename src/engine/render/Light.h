#pragma once

#include <boost/describe.hpp>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

BOOST_DEFINE_ENUM_CLASS(LightType, Sun, Lamp)

/// The sun shines along its node's forward axis, and night falls as its colour darkens; the one
/// enabled last counts. A lamp lights its surroundings, the more the darker it is.
class Light : public Component {
public:
    /// Of the sun in a scene that has none, in Euler degrees.
    static inline const Vec3 kUsualTurn{55, -50, 0};

    LightType type = LightType::Sun;
    Color color;
    float intensity = 1;
    float range = 6;  ///< The radius of a lamp's pool of light.
    /// What reaches the shade under a white sun, and under a black one.
    Color ambient{0.68f, 0.72f, 0.82f};
    Color nightAmbient{0.36f, 0.42f, 0.62f};

private:
    void OnEnable() override;
    void OnDisable() override;

    BOOST_DESCRIBE_CLASS(Light, (), (type, color, intensity, range, ambient, nightAmbient), (), ())
};

}  // namespace engine
