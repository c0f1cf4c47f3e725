/*
 * Declares the single call that registers the ad components.
 */
#pragma once

#include "game/Game.h"

namespace game {

void RegisterServicesComponents(ComponentRegistry& registry);

}  // namespace game
