#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

/// The hall's talking characters, which the map's template names.
void RegisterVisitorComponents(engine::ComponentRegistry& registry);

}  // namespace game
