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

    void Run(bool endOfFrame);
    static void Resume(detail::TaskState& state);

    std::vector<std::shared_ptr<detail::TaskState>> tasks;
    std::uint64_t waitsSoFar = 0;
};

}  // namespace engine
