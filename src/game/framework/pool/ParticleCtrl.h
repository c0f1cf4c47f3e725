#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace game {

/// Makes the particle system beside it play only once, and reports its end.
class ParticleCtrl : public Component {
public:
    void OnParticlesStopped() override;

    Action callBack;  ///< Runs once and is then forgotten.

private:
    void OnBegin() override;
};

}  // namespace game
