#include "game/framework/time/TimerManager.h"

#include "engine/scene/Node.h"

namespace game {

void TimerManager::OnCreate() {
    if (!BecomeInstance()) GetNode().Destroy();
}

std::shared_ptr<Timer> TimerManager::AddTimer(const std::string& name, Timer timer) {
    removeTimer.erase(name);
    std::shared_ptr<Timer>& running = timerDict[name];
    if (!running || running->IsOrphaned()) running = std::make_shared<Timer>(std::move(timer));
    return running;
}

void TimerManager::Tick() {
    ClickIsInvalidTime -= Time::RealDelta();  // Buttons also work while game time stands still.

    // An action may add or remove timers, so the walk is of a copy, in storage kept for the next one.
    std::vector<Entry> snapshot = std::move(walked);
    snapshot.assign(timerDict.begin(), timerDict.end());
    for (const auto& [name, timer] : snapshot) {
        if (!timer->IsUsedUp() && !timer->IsOrphaned()) {
            timer->OnUpdate(Time::Delta());
        } else if (timerDict.at(name) == timer) {
            RemoveTimer(name);
        }
    }
    snapshot.clear();
    walked = std::move(snapshot);
    for (const std::string& name : std::exchange(removeTimer, {})) timerDict.erase(name);
}

}  // namespace game
