/*
 * Keeps an image's alpha moving in a loop: the end of each tween picks the next phase and starts
 * the next tween.
 */
#include "game/framework/widgets/StarShineComp.h"

#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

namespace game {

namespace {

constexpr Seconds kSteadyStep = 1;
constexpr Seconds kShortestStep = 0.5f;
constexpr Seconds kLongestStep = 1.5f;

}  // namespace

void StarShineComp::Init(StarShineType type) {
    if (type != StarShineType::None && type != StarShineType::luckyTurn) return;
    curType = type;
    Twinkle();
}

void StarShineComp::SetState(bool lit) {
    if (!lit) return Twinkle();
    // `phase` is left as it is, so twinkling later goes on with the step that was cut short.
    tween.Kill();
    GetNode().Get<Image>()->color.a = 1;
}

void StarShineComp::Twinkle() {
    const Seconds step =
        curType == StarShineType::luckyTurn ? kSteadyStep : Random::Range(kShortestStep, kLongestStep);
    const auto next = [this] {
        phase = phase == Phase::FadeOut  ? Phase::FadeIn
                : phase == Phase::FadeIn ? Phase::Stay
                                         : Phase::FadeOut;
        Twinkle();
    };
    tween.Kill();
    // `Stay` runs from 1 to 1 and so only waits. A full round at the steady pace takes three
    // seconds.
    tween = TweenAlpha(*GetNode().Get<Image>(), phase == Phase::FadeOut ? 0.0f : 1.0f, step)
                .OnComplete({this, next});
}

}  // namespace game
