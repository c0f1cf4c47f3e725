#pragma once

#include "engine/scene/Node.h"
#include "game/Prelude.h"

namespace game {

/// Switches a group of a market row: one to be shown is activated first, then every text and image under
/// it fades to full or to nothing over `dt`. When the last fade has ended a hidden group is deactivated
/// and `callBack` runs. A time of 0 switches at once.
void GroupFade(Node& go, bool isShow, Action callBack = {}, Seconds dt = 0);

}  // namespace game
