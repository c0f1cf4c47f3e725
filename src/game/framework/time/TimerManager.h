#pragma once

#include <set>

#include "engine/scene/Component.h"
#include "game/framework/core/Singleton.h"
#include "game/framework/time/Timer.h"

namespace game {

/// Runs named timers. A timer ends when it is used up, removed, or the owner of its action is gone.
///
///     TimerManager::Instance().AddTimer("partsTimer", Timer(60, {this, &Home::AddPart}, Timer::kForever));
class TimerManager : public Component, public SceneSingleton<TimerManager> {
public:
    /// A timer that already runs under `name` is kept instead, even if its removal was asked for.
    /// Answers the one that runs.
    std::shared_ptr<Timer> AddTimer(const std::string& name, Timer timer);
    /// Takes effect after the next advance, in which the timer may still fire.
    void RemoveTimer(const std::string& name) { removeTimer.insert(name); }
    bool HasTimer(const std::string& name) const { return timerDict.contains(name); }

    /// While above 0, every button refuses a press.
    Seconds ClickIsInvalidTime = 0;

private:
    void OnCreate() override;
    void Tick() override;

    using Entry = std::pair<std::string, std::shared_ptr<Timer>>;
    OrderedMap<std::string, std::shared_ptr<Timer>> timerDict;
    std::set<std::string> removeTimer;
    std::vector<Entry> walked;  ///< Empty between walks: only its storage is kept.
};

}  // namespace game
