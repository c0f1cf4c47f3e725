#pragma once

#include "engine/scene/Node.h"
#include "game/data/GameTypes.h"

/// Leads from a kind of place to the controller that builds it.
namespace game::Construction {

/// Where place `index` of the kind stands; empty when the map has none.
Ref<Node> Site(WORK_SPACE space, int index);
/// After the payment: starts the countdown, or opens a building that takes no time.
void Begin(WORK_SPACE space);
/// Ends the countdown, opens the place and saves.
void DoUnLock(WORK_SPACE space);

}  // namespace game::Construction
