#pragma once

#include "game/Prelude.h"

namespace engine {
class ComponentRegistry;
}

namespace game {

/// Makes the game's components known to templates.
void RegisterComponents(ComponentRegistry& registry);

/// Starts the game in the running world: registers its components and puts up the launch scene.
void Launch();

/// Whether loading has ended and the workshop is on screen.
bool HasLoaded();

}  // namespace game
