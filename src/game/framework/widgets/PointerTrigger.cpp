/*
 * Scales a button up on a press and back on its release, and drops presses that come too soon
 * after another. `ScaleTo` runs a tween over the factor `swollen`, and `SwellTo` multiplies each
 * step into `rest`. `resting` tells whether the node's own scale is free of that factor.
 */
#include "game/framework/widgets/PointerTrigger.h"

#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "game/framework/time/TimerManager.h"
#include "game/framework/windows/UIMgr.h"

namespace game {

namespace {

constexpr Seconds kDebounce = 0.1f;
constexpr Seconds kSwell = 0.08f;

}  // namespace

void PointerTrigger::Init(Handler onPointerDown, Handler onPointerUp) {
    triggerPointerDown = std::move(onPointerDown);
    triggerPointerUp = std::move(onPointerUp);
}

void PointerTrigger::OnPointerDown(const PointerEvent& pointer) {
    if (!IsEnabled()) return;
    const Ref<Button> button = GetNode().Get<Button>();
    // The wait lives in the timer manager and is shared, so a press on one trigger holds back the
    // buttons of the others too.
    Seconds& debounce = TimerManager::Instance().ClickIsInvalidTime;
    if (button && debounce > 0) {
        // Only this press makes no click: the button itself stays on for the next one.
        UiSystem::Current().RefuseClick();
        return;
    }

    pointerDown = true;
    debounce = kDebounce;
    triggerPointerDown(pointer);
    if (button) button->SetEnabled(true);
    // In mid-swell the node's scale already holds the factor. Reading it then would let repeated
    // presses add up: 1.1 times 1.1 is 1.21.
    if (resting) rest = GetNode().LocalScale();
    ScaleTo(btnScaleValue);
}

void PointerTrigger::OnPointerUp(const PointerEvent& pointer) {
    if (!IsEnabled()) return;
    if (const Ref<UIMgr> windows = UIMgr::Existing(); windows && ignoreRay) windows->TouchUI();
    pointerDown = false;
    triggerPointerUp(pointer);
    ScaleTo(1);
}

void PointerTrigger::OnDisable() {
    // No release will come, and a held button would repeat for ever.
    pointerDown = false;
    swell.Kill();
    if (!resting) GetNode().SetLocalScale(rest);
    swollen = 1;
    resting = true;
}

void PointerTrigger::SetRestScale(Vec3 scale) {
    rest = scale;
    GetNode().SetLocalScale(rest * swollen);
}

void PointerTrigger::ScaleTo(float scale) {
    if (!IsRunning() || !GetNode().Get<Button>()) return;
    swell.Kill();
    resting = false;
    // Starts from the factor reached, so a release at 1.05 shrinks from there without a jump.
    swell =
        TweenValue(this, swollen, scale, kSwell, [this](float factor) { SwellTo(factor); }).IgnoreTimeScale();
    if (scale == 1) swell.OnComplete({this, [this] { resting = true; }});
}

void PointerTrigger::SwellTo(float factor) {
    swollen = factor;
    GetNode().SetLocalScale(rest * factor);
}

}  // namespace game
