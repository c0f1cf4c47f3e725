/*
 * Declares the call that registers the framework's components with a registry.
 */
#pragma once

#include "game/Prelude.h"

namespace engine {
class ComponentRegistry;
}

namespace game {

void RegisterFrameworkComponents(ComponentRegistry& registry);

}  // namespace game
