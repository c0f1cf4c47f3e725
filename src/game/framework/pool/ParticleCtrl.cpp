/*
 * Turns looping off at the start, and empties `callBack` before running it, so the callback may
 * set a new one.
 */
#include "game/framework/pool/ParticleCtrl.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"

namespace game {

void ParticleCtrl::OnBegin() {
    GetNode().Get<ParticleSystem>()->loop = false;
}

void ParticleCtrl::OnParticlesStopped() {
    std::exchange(callBack, nullptr)();
}

}  // namespace game
