#pragma once

#include "engine/scene/Node.h"
#include "game/Prelude.h"

namespace engine {
class Button;
}

/// Pins interface items over points of the world, as the main camera sees them.
namespace game::GameUtils {

/// Strictly inside the screen's edges.
bool IsInScreen(Vec3 point);

/// Both leave `item` where it is while the point is behind the camera. To follow, call them every frame.
void SetUIItemPosition(const Node& target, Node& item, Vec3 offset = Vec3(0));
void Set3DUIItemPosition(const Node& target, Node& item);
/// The canvas position over `target`, or zero when there is none.
Vec2 GetUIItemPositon(const Node& target);

/// Shows the button green or grey. Only with `changeEnable` does a grey one stop answering.
void SetButtonEnable(Button& button, bool on, bool changeEnable = false);

}  // namespace game::GameUtils
