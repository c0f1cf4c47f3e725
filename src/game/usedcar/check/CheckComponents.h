#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

/// The components that the check scene's stage names.
void RegisterCheckComponents(engine::ComponentRegistry& registry);

}  // namespace game
