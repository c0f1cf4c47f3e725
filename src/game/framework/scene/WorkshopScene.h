#pragma once

#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace engine {
class Node;
}

namespace game {

class CarMgr;
class LightCtrl;

/// The workshop's managers, which `GameMgr` puts on the map that it has placed. The workshop folder
/// defines these.
namespace WorkshopScene {

void AddWorkers(Node& container);
void AddPlaces(Node& places);
Ref<CarMgr> AddCars(Node& scene);
/// The day and night cycle on the sun, from the level that has nights; empty below it.
Ref<LightCtrl> StartDayAndNight(Node& sun, int level);

}  // namespace WorkshopScene

}  // namespace game
