/*
 * Animates the mask's alpha and its hole with two separate tweens, so that dimming and framing can
 * overlap. Each new animation kills the previous one of its kind first.
 */
#include "game/tutorial/overlay/GuideController.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

namespace game {

namespace {

constexpr float kDimAlpha = 0.5f;
constexpr float kStartScale = 2;
constexpr Seconds kShrinkTime = 0.5f;
constexpr float kCornerRadius = 20;

}  // namespace

void GuideController::OnCreate() {
    mask = GetNode().At<Image>(".");
    mask->color.a = 0;
}

void GuideController::Dim(Seconds length) {
    FadeTo(kDimAlpha, length);
}

void GuideController::Clear(Seconds length) {
    // Killed before the reset, since a running shrink would open the hole again at its next
    // update.
    shrink.Kill();
    mask->hole.reset();
    FadeTo(0, length);
}

void GuideController::FadeTo(float alpha, Seconds length) {
    fade.Kill();
    fade = TweenAlpha(*mask, alpha, length);
}

void GuideController::Guide(const Node& target, GuideType guideType) {
    UiHole hole{target.LocalPosition(), target.Size() / 2.0f, kCornerRadius};
    // For a target of 60 by 80 the half size is 30 by 40, so the radius becomes 50 and the hole
    // starts at twice that, 100.
    if (guideType == GuideType::Circle) {
        hole.radius = glm::length(hole.halfSize);
        hole.halfSize = Vec2(hole.radius);
    }
    const auto show = [this, hole](float scale) {
        mask->hole = UiHole{hole.center, hole.halfSize * scale, hole.radius * scale};
    };
    show(kStartScale);
    shrink.Kill();
    shrink = TweenValue(this, kStartScale, 1, kShrinkTime, show).SetEase(Ease::Linear);
}

}  // namespace game
