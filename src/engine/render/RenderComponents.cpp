/*
 * Enters the component types that show or light things in the world into the given registry, whose
 * `Register` is called with each type in turn.
 */
#include "engine/render/RenderComponents.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldSprite.h"
#include "engine/render/WorldText.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void RegisterRenderComponents(ComponentRegistry& registry) {
    registry.Register<Light>();
    registry.Register<MeshRenderer>();
    registry.Register<ParticleSystem>();
    registry.Register<WorldSprite>();
    registry.Register<WorldText>();
}

}  // namespace engine
