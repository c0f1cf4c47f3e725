#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// Holds every started task and resumes those whose wait is over, in the order in which they waited.
class TaskScheduler {
public:
    enum class Lifetime { WhileActive, WhileAlive };

    static TaskScheduler& Current();

    TaskHandle Start(Component& owner, Task task, Lifetime lifetime);
    /// Stops the tasks of `owner` that last no longer than `ended`.
    void StopOwnedBy(const Component& owner, Lifetime ended);

    void RunDue() { Run(false); }
    void RunEndOfFrame() { Run(true); }

    std::size_t Count() const;

private:
    friend struct detail::Waiter;
    friend struct detail::TaskState;

    void Run(bool endOfFrame);
    static void Resume(detail::TaskState& state);
    /// Lowers the earliest times that tasks wait for to that of a waiting task.
    void NoteDue(const detail::TaskState& state);

    bool anyAtEndOfFrame = false;  ///< A task has waited for the end of a frame since the last one.
    bool anyEnded = false;         ///< A task has ended since the last sweep of the list.
    std::vector<std::shared_ptr<detail::TaskState>> tasks;
    std::vector<detail::TaskState*> spareDue;  ///< Kept for the next run, which then allocates nothing.
    std::uint64_t waitsSoFar = 0;
    /// No task that waits for the game's clock (or the next frame), or for the real one, is due before
    /// these, within the rounding: each is at most the earliest time that such a task waits for.
    double firstGameDue = 0;
    double firstRealDue = 0;
};

}  // namespace engine
