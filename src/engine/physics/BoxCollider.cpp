/*
 * Enters a box in the running list that rays search and in the trigger system when it is enabled,
 * and takes it out of both when disabled.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/TriggerSystem.h"
#include "engine/scene/RunningList.h"

namespace engine {

void BoxCollider::OnEnable() {
    RunningList<BoxCollider>::Current().Add(*this);
    World::Current().Single<TriggerSystem>().Add(*this);
}

void BoxCollider::OnDisable() {
    RunningList<BoxCollider>::Current().Remove(*this);
    World::Current().Single<TriggerSystem>().Remove(*this);
}

}  // namespace engine
