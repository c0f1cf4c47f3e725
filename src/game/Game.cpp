#include "game/Game.h"

#include "engine/World.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

void RegisterComponents(ComponentRegistry& /*registry*/) {
    // TODO(framework): call each folder's Register...Components function
}

void Launch() {
    RegisterComponents(World::Current().Single<ComponentRegistry>());
    // TODO(framework): instantiate the launch scene
}

}  // namespace game
