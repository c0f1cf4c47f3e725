#pragma once

#include <limits>

#include "game/Prelude.h"

namespace game {

/// Fires `count` times, once a period. Each period starts at the frame of the last firing.
class Timer {
public:
    static constexpr int kForever = std::numeric_limits<int>::max();

    Timer(Seconds duration, Action callAction, int count = 1);
    /// `updateAction` runs in every frame without a firing, `intiAction` here and now.
    Timer(Seconds duration, Action updateAction, Action callAction, const Action& intiAction, int count);

    /// Silences `updateAction`; the countdown and the firings go on.
    void SetTimerTrick(bool paused) { isPause = paused; }
    void OnUpdate(Seconds delta);

    bool IsUsedUp() const { return count <= 0; }
    /// The owner of its action is gone.
    bool IsOrphaned() const { return hasAction && !callAction; }

    Seconds Duration;
    Seconds LeftTime;

private:
    Action updateAction;
    Action callAction;
    int count;
    bool hasAction;
    bool isPause = false;
};

}  // namespace game
