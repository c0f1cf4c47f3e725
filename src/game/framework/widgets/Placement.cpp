/*
 * Turns points of the world into canvas positions through the main camera, and puts interface
 * items there. A missing camera or a point that is not in front of it gives an empty result, which
 * the setters pass over and `GetUIItemPositon` turns into zero.
 */
#include "game/framework/widgets/Placement.h"

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/framework/pool/GamePool.h"

namespace game::GameUtils {

namespace {

std::optional<Vec2> ToScreen(Vec3 point) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return std::nullopt;
    const Vec3 screen = camera->WorldToScreen(point);
    return screen.z > 0 ? std::optional(Vec2(screen)) : std::nullopt;
}

/// Every canvas covers the screen, so one mapping serves them all.
std::optional<Vec2> ToCanvas(Vec3 point) {
    // Canvas positions count from the middle of the screen: the middle gives (0, 0), and the
    // screen's own (0, 0) gives minus half its size.
    const std::optional<Vec2> screen = ToScreen(point);
    return screen ? std::optional(*screen - kScreenSize / 2.0f) : std::nullopt;
}

}  // namespace

bool IsInScreen(Vec3 point) {
    const std::optional<Vec2> screen = ToScreen(point);
    return screen && screen->x > 0 && screen->x < kScreenSize.x && screen->y > 0 && screen->y < kScreenSize.y;
}

void SetUIItemPosition(const Node& target, Node& item, Vec3 offset) {
    if (const std::optional<Vec2> position = ToCanvas(target.Position() + offset)) {
        item.SetAnchoredPosition(*position);
    }
}

void Set3DUIItemPosition(const Node& target, Node& item) {
    SetUIItemPosition(target, item);
}

void ScreenPin::Follow(const Node& target, Node& to, Vec3 by) {
    const Ref<Camera> seer = Camera::Main();
    if (!seer) return;
    // The matrix is asked for first and its value dropped, so the generation read is the one after
    // any update which that call makes.
    const std::uint64_t targetNow = (target.WorldMatrix(), target.PoseGeneration());
    const Node& eye = seer->GetNode();
    const std::uint64_t cameraNow = (eye.WorldMatrix(), eye.PoseGeneration());
    // An item that something else has moved fails the last test and is placed again. With `placed`
    // empty its position is not compared, as nothing was put there.
    if (&to == item && seer.Get() == camera && targetNow == targetPose && cameraNow == cameraPose &&
        seer->fieldOfView == fieldOfView && by == offset && (!placed || to.AnchoredPosition() == *placed))
        return;
    item = &to;
    camera = seer.Get();
    targetPose = targetNow;
    cameraPose = cameraNow;
    fieldOfView = seer->fieldOfView;
    offset = by;
    // Kept even when empty, so that a target behind the camera is not projected again until
    // something changes.
    placed = ToCanvas(target.Position() + by);
    if (placed) to.SetAnchoredPosition(*placed);
}

Vec2 GetUIItemPositon(const Node& target) {
    return ToCanvas(target.Position()).value_or(Vec2(0));
}

void SetButtonEnable(Button& button, bool on, bool changeEnable) {
    // Not `SetEnabled`, which the next press would undo on a button with a `PointerTrigger`.
    if (changeEnable) button.interactable = on;
    button.GetNode().Get<Image>()->overrideSprite =
        GamePool::GetSprite(on ? "Sprite/New/ButtonGreen.png" : "Sprite/New/ButtonGrey.png");
}

}  // namespace game::GameUtils
