#pragma once

#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace engine {
class Node;
}

namespace game {

class CarNPCMgr;

/// The side businesses' managers, which `GameMgr` puts on the scene while it builds the map. The
/// business folder defines these.
namespace BusinessScene {

/// The queue that spaces out the cars coming onto the road; before the map, whose places use it.
void AddSpecialCars(Node& scene);
/// The road traffic, after the workshop's cars.
Ref<CarNPCMgr> AddRoadTraffic(Node& scene);
/// The manager that sends the car show its visitors along the waypoints that `GameMgr` placed.
void AddVisitorMgr(Node& waypoints);
/// On a visitor's or a VIP's pooled model that has no walker yet.
void AddVisitorCtrl(Node& visitor);
void AddVipVisitorCtrl(Node& visitor);

}  // namespace BusinessScene

}  // namespace game
