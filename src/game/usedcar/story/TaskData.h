#pragma once

#include <boost/describe.hpp>

#include "game/Prelude.h"

namespace game {

/// A car that the player has obtained.
struct TaskFinshInfo {
    int carId = 0;
    DateTime finshTime;
    bool bookListItemState = false;  ///< It has been opened in the car book.
    std::string TaskId;              ///< The `TaskConfig` id that gave it, or "999".
};
BOOST_DESCRIBE_STRUCT(TaskFinshInfo, (), (carId, finshTime, bookListItemState, TaskId))

/// A main-plot task whose car is bought and whose reward its closing chat has not paid yet.
struct OwedPlotReward {
    int taskId = 0;  ///< 0 while nothing is owed.
    int star = 0;    ///< The stars of the car bought, which decide the extras.

    bool IsOwed() const { return taskId > 0; }
};
BOOST_DESCRIBE_STRUCT(OwedPlotReward, (), (taskId, star))

/// The progress of the main story, and with it the player's cars.
struct TaskData {
    static constexpr int kAllDone = 0;
    static constexpr int kNoTasks = -1;

    /// `taskId`, or one of the two above.
    int GetCurrentTaskID() const;

    std::vector<std::shared_ptr<TaskFinshInfo>> tasks;  ///< In the order obtained.
    int taskId = 1;                                     ///< The task that the player is on.
    int nActive = 0;                                    ///< Chats played to the end, for analytics.
    /// Set in the frame of the purchase that moves `taskId` on, cleared in the frame that pays it, so
    /// that a restart in between still pays it, and only once.
    OwedPlotReward owedReward;

    bool CheckTaskFinishByTaskId(std::string_view id) const {
        return std::ranges::any_of(tasks, [&](const auto& car) { return car->TaskId == id; });
    }
    /// Adds a car that no task gave.
    void AddPrize(int carId) {
        tasks.push_back(std::make_shared<TaskFinshInfo>(TaskFinshInfo{carId, Time::Now(), false, "999"}));
    }
};
BOOST_DESCRIBE_STRUCT(TaskData, (), (tasks, taskId, nActive, owedReward))

}  // namespace game
