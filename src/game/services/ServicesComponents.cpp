/*
 * Enters the ad manager, the ad card and the frame-rate meter in the component registry, which the
 * caller passes in.
 */
#include "game/services/ServicesComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/services/ads/ADManager.h"
#include "game/services/ads/AdCard.h"
#include "game/services/ads/show_fps.h"

namespace game {

void RegisterServicesComponents(ComponentRegistry& registry) {
    registry.Register<ADManager>();
    registry.Register<AdCard>();
    registry.Register<show_fps>();
}

}  // namespace game
