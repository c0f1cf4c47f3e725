/*
 * Counts LeftTime down by each frame's delta and, once it reaches zero, fires callAction and
 * starts over until count is used up.
 */
#include "game/framework/time/Timer.h"

#include "engine/core/Fault.h"

namespace game {

Timer::Timer(Seconds duration, Action callAction, int count)
    : Timer(duration, nullptr, std::move(callAction), nullptr, count) {}

// The initialiser of hasAction needs its this->, because the parameter of the same name has been
// moved from by then.
Timer::Timer(Seconds duration, Action updateAction, Action callAction, const Action& intiAction, int count)
    : Duration(duration),
      LeftTime(duration),
      updateAction(std::move(updateAction)),
      callAction(std::move(callAction)),
      count(count),
      hasAction(this->callAction) {
    intiAction();
}

void Timer::OnUpdate(Seconds delta) {
    LeftTime -= delta;
    if (LeftTime > 0) {
        if (!isPause) CallGuarded(updateAction);
    } else if (callAction && count > 0) {
        CallGuarded(callAction);
        if (--count > 0) LeftTime = Duration;
    }
}

}  // namespace game
