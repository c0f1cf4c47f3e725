/*
 * Fills the registry with the engine's components and looks types up. A name leads first to a type
 * index and then to the entry, while a live component goes straight to the entry by its dynamic
 * type. Both ways give null for an unknown type.
 */
#include "engine/scene/ComponentRegistry.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"

namespace engine {

ComponentRegistry::ComponentRegistry() {
    Register<Animator>();
    Register<AudioSource>();
    Register<Body>();
    Register<BoxCollider>();
    Register<Camera>();

    RegisterRenderComponents(*this);

    RegisterUiComponents(*this);
}

const ComponentRegistry::Type* ComponentRegistry::Find(std::string_view name) const {
    const auto entry = names.find(name);
    return entry != names.end() ? &types.at(entry->second) : nullptr;
}

const ComponentRegistry::Type* ComponentRegistry::Find(const Component& component) const {
    // The match is exact: an unregistered subclass is not found through its registered base.
    const auto entry = types.find(typeid(component));
    return entry != types.end() ? &entry->second : nullptr;
}

void ComponentRegistry::Add(const std::type_info& id, const Type& type) {
    names.insert_or_assign(TypeName(id), id);
    types.insert_or_assign(id, type);
}

}  // namespace engine
