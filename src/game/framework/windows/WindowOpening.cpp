/*
 * Runs a window's opening as one task started in `OnCreate`. If a finger is down, the task hides
 * the window and freezes its animator until the press ends, then restores both and starts the clip
 * again. In either case input stays off until the opening time has passed.
 */
#include "game/framework/windows/WindowOpening.h"

#include "engine/input/Input.h"
#include "game/framework/windows/UICtrl.h"

namespace game {

bool WindowOpening::IsFingerDown() {
    // The frame of the release already counts as no longer down.
    const Input& input = Input::Current();
    return input.MouseHeld() && !input.MouseReleased();
}

bool WindowOpening::IsHeldBack(const Node& window) {
    const Ref<WindowOpening> opening = window.Get<WindowOpening>();
    return opening && opening->heldBack;
}

void WindowOpening::OnCreate() {
    group = GetNode().GetOrAdd<CanvasGroup>();
    animator = GetNode().Get<Animator>();
    if (animator) clip = std::string(animator->CurrentState());
    group->interactable = false;
    StartLastingTask(Open());
}

Task WindowOpening::Open() {
    if (IsFingerDown()) {
        // Remembered before the first `HoldBack` clears it, so that `Reveal` can put it back.
        takesHits = group->takesHits;
        heldBack = true;
        if (animator) clipSpeed = std::exchange(animator->speed, 0.f);
        // Checked again at the end of each frame: the window's own code may show it in the meantime.
        do {
            HoldBack();
            co_await EndOfFrame();
            HoldBack();
            co_await NextFrame();
        } while (IsFingerDown());
        Reveal();
    }
    co_await WaitRealTime(OpeningLength());
    const Ref<UICtrl> window = GetNode().Get<UICtrl>();
    // A window that began to close during the wait stays without input.
    if (!window || !window->IsClosing()) group->interactable = true;
}

void WindowOpening::HoldBack() {
    // `HoldBack` leaves this false, so finding it true later means that something has turned it on
    // since; `Reveal` then honours that.
    if (group->takesHits) takesHits = true;
    group->alpha = 0;
    group->takesHits = false;
    group->interactable = false;
}

void WindowOpening::Reveal() {
    heldBack = false;
    group->alpha = 1;
    group->takesHits = takesHits;
    if (!animator) return;
    animator->speed = clipSpeed;
    if (!clip.empty()) animator->Play(clip);
}

Seconds WindowOpening::OpeningLength() const {
    const Seconds clipLength = animator && !clip.empty() ? animator->ClipLength(clip) : 0;
    // A clip of 0.1 seconds still gives 0.25, while one of 0.6 gives 0.6.
    return std::max(clipLength, kLeastOpening);
}

}  // namespace game
