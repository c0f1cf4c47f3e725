#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <limits>
#include <ranges>

#include "engine/core/Fault.h"

namespace engine {
namespace {

constexpr Seconds kRounding = 1e-5f;  // Thirty frames make a second.

}  // namespace

Seconds detail::TweenState::TotalLength() const {
    return loops == Tween::kForever ? std::numeric_limits<Seconds>::infinity()
                                    : delay + length * static_cast<float>(loops);
}

void detail::TweenState::Seek(Seconds time) {
    position = time;
    if (time + kRounding < delay) return;
    if (begin) Begin();

    const bool finished = time + kRounding >= TotalLength();
    const float laps = length > 0 ? std::max(time - delay, 0.0f) / length : 0;
    const int lap = finished ? loops - 1 : static_cast<int>(laps);
    float progress = finished || length <= 0 ? 1 : laps - static_cast<float>(lap);

    if (std::exchange(loop, lap) < lap && loopMode == LoopMode::Restart && !parts.empty()) {
        Show(1);
        RewindParts(-kRounding * 2);
        shownProgress = 0;
    }
    if (loopMode == LoopMode::Yoyo && lap % 2 == 1) progress = 1 - progress;
    if (loops == Tween::kForever && !nested && lap >= 2) {
        // An endless tween forgets whole pairs of laps: after hours, a frame would be lost in rounding.
        loop = lap % 2;
        position -= static_cast<float>(lap - loop) * length;
    }
    const float eased = curve ? curve->Evaluate(progress) : Evaluate(ease, progress);
    // Shown here rather than by a call, as most tweens are: no timeline.
    if (apply) apply(eased);
    if (parts.empty()) {
        shownProgress = eased;
    } else {
        ShowParts(eased);
    }
    if (onUpdate && IsAlive()) CallGuarded(onUpdate);

    if (!finished || !IsAlive()) return;
    ended = !nested;
    CallGuarded(onComplete);
}

void detail::TweenState::Begin() {
    apply = std::exchange(begin, nullptr)();
}

void detail::TweenState::Show(float progress) {
    if (apply) apply(progress);
    if (parts.empty()) {  // As most tweens are: no timeline.
        shownProgress = progress;
        return;
    }
    ShowParts(progress);
}

void detail::TweenState::ShowParts(float progress) {
    if (std::exchange(shownProgress, progress) <= progress) {
        AdvanceParts(progress * length);
    } else {
        RewindParts(progress * length);
    }
}

void detail::TweenState::AdvanceParts(Seconds time) {
    // By index and by copy, because a call may add to the timeline.
    for (std::size_t i = 0; i < parts.size() && IsAlive() && parts[i].start <= time + kRounding; ++i) {
        if (parts[i].done) continue;
        const Part part = parts[i];
        const Seconds span = part.tween ? part.tween->TotalLength() : 0;
        parts[i].done = time + kRounding >= std::min(part.start + span, length);
        if (!part.tween) {
            CallGuarded(part.call);
        } else if (part.tween->IsAlive()) {
            part.tween->Seek(parts[i].done && part.start + span <= length ? span : time - part.start);
        }
    }
}

void detail::TweenState::RewindParts(Seconds time) {
    for (Part& part : parts | std::views::reverse) {
        const Seconds span = part.tween ? part.tween->TotalLength() : 0;
        if (part.start + span <= time) continue;
        part.done = false;
        if (part.tween && part.tween->IsAlive() && part.tween->position > 0 && span > 0) {
            part.tween->Seek(std::max(time - part.start, 0.0f));
        }
    }
}

void TweenSystem::Advance() {
    const Seconds delta = Time::Delta(), realDelta = Time::RealDelta();
    // Tweens that are made meanwhile start in the next frame. Those that have ended, or that a timeline
    // plays, leave the list in the same pass: each is swapped behind those that stay, so that the list
    // still holds every tween for whatever a tween calls meanwhile. One that a later tween's call ends
    // leaves in the next frame.
    const auto stays = [](const detail::TweenState& tween) { return tween.IsAlive() && !tween.nested; };
    std::size_t kept = 0;
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        detail::TweenState& tween = *tweens[i];
        if (!stays(tween)) continue;
        if (!tween.paused) {
            try {
                tween.Seek(tween.position + (tween.realTime ? realDelta : delta) * tween.timeScale);
            } catch (const std::exception& error) {
                tween.ended = true;
                ReportFault(tween.target.Get(), error.what());
            }
            if (!stays(tween)) continue;
        }
        if (kept != i) std::swap(tweens[kept], tweens[i]);
        ++kept;
    }
    for (std::size_t i = kept; i < tweens.size(); ++i) {
        if (stays(*tweens[i])) std::swap(tweens[kept++], tweens[i]);
    }
    tweens.resize(kept);
}

}  // namespace engine
