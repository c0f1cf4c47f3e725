#pragma once

#include <optional>

#include "engine/tween/Tween.h"

namespace engine {

/// What a `Tween` refers to. It ends when it completes, is killed or loses its target.
struct detail::TweenState {
    /// One tween or call of a timeline.
    struct Part {
        Seconds start = 0;
        std::shared_ptr<TweenState> tween;
        Action call;
        bool done = false;
    };

    bool IsAlive() const { return !ended && target; }
    /// The delay and every loop; infinite for an endless tween.
    Seconds TotalLength() const;
    /// Shows the state at `time`, and completes at the end. A part of a timeline may be sought again.
    void Seek(Seconds time);

    Ref<Object> target;
    Seconds length = 0;
    Seconds delay = 0;
    int loops = 1;
    LoopMode loopMode = LoopMode::Restart;
    Ease ease = Ease::OutQuad;
    std::optional<Curve> curve;
    std::function<Tween::Apply()> begin;
    Action onUpdate;
    Action onComplete;

    std::vector<Part> parts;  ///< By start time.
    Seconds lastAppendedAt = 0;

    Seconds position = 0;
    float timeScale = 1;
    bool realTime = false;
    bool paused = false;
    bool nested = false;  ///< Played by a timeline instead of by the clock.
    bool ended = false;

private:
    /// Reads the start value, once: apart, as it happens in one frame of a tween's many.
    [[gnu::noinline]] void Begin();
    void Show(float progress);
    void ShowParts(float progress);
    void AdvanceParts(Seconds time);
    void RewindParts(Seconds time);

    Tween::Apply apply;
    int loop = 0;
    float shownProgress = 0;
};

/// Advances every tween of the world, in the order in which they were made.
class TweenSystem {
public:
    void Advance();

    std::vector<std::shared_ptr<detail::TweenState>> tweens;
};

}  // namespace engine
