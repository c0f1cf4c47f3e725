#pragma once

#include <optional>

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
/// Places an item as `SetUIItemPosition` does, for one that follows its target in every frame: while
/// the target, the main camera and its field of view are as they were, and the item is where it was
/// put, nothing is worked out again.
class ScreenPin {
public:
    void Follow(const Node& target, Node& item, Vec3 offset = Vec3(0));

private:
    // What the last placing read, and what it did; no pose's generation is 0.
    const Node* item = nullptr;
    const void* camera = nullptr;
    std::uint64_t targetPose = 0;
    std::uint64_t cameraPose = 0;
    float fieldOfView = 0;
    Vec3 offset{0};
    std::optional<Vec2> placed;
};

/// The canvas position over `target`, or zero when there is none.
Vec2 GetUIItemPositon(const Node& target);

/// Shows the button green or grey. Only with `changeEnable` does a grey one stop answering.
void SetButtonEnable(Button& button, bool on, bool changeEnable = false);

}  // namespace game::GameUtils
