/*
 * Registers the check scene's stage and its tappable spots, so that the scene can create both as
 * components.
 */
#include "game/usedcar/check/CheckComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/usedcar/check/CheckPark_OnClick.h"
#include "game/usedcar/check/CheckUsedCar.h"

namespace game {

void RegisterCheckComponents(ComponentRegistry& registry) {
    registry.Register<CheckUsedCar>();
    registry.Register<CheckPark_OnClick>();
}

}  // namespace game
