#pragma once

namespace engine {

class ComponentRegistry;

/// Meshes, lights, world graphics and particles.
void RegisterRenderComponents(ComponentRegistry& registry);

}  // namespace engine
