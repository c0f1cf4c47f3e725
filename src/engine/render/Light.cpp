/*
 * Keeps a light in the running list for as long as it is enabled.
 */
#include "engine/render/Light.h"

#include "engine/scene/RunningList.h"

namespace engine {

void Light::OnEnable() {
    RunningList<Light>::Current().Add(*this);
}

void Light::OnDisable() {
    RunningList<Light>::Current().Remove(*this);
}

}  // namespace engine
