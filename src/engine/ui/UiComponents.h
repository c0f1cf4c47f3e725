/*
 * Declares the registration function, with the registry only named in advance.
 */
#pragma once

namespace engine {

class ComponentRegistry;

void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace engine
