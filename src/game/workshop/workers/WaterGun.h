#pragma once

#include "engine/particles/ParticleSystem.h"
#include "game/Prelude.h"

namespace game {

/// The jet of a washer's hose.
class WaterGun : public Component {
public:
    void StartWater() { particle->emitting = true; }
    void EndWater() { particle->emitting = false; }

    Ref<ParticleSystem> particle;

private:
    /// A hose that was put away running comes out of the pool dry.
    void OnEnable() override { EndWater(); }

    BOOST_DESCRIBE_CLASS(WaterGun, (), (particle), (), ())
};

}  // namespace game
