#pragma once

namespace game {

struct TaskScheduleConfig;

/// How far the player is with a task.
struct TaskProgress {
    /// Reads the game for a task that does not count reports. Throws `std::invalid_argument` when a
    /// number of the row is none.
    static TaskProgress Read(const TaskScheduleConfig& row);

    bool operator==(const TaskProgress&) const = default;

    int current = 0;
    int total = 1;
};

}  // namespace game
