/*
 * Declares the registration of the worker components with the engine's registry.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

void RegisterWorkerComponents(engine::ComponentRegistry& registry);

}  // namespace game
