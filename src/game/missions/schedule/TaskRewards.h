#pragma once

#include "game/Prelude.h"
#include "game/framework/windows/AwardType.h"

namespace game {

struct TaskScheduleConfig;

/// One reward of a task, not a row: a `TaskScheduleUIItem` shows a list of them.
struct TaskScheduleUIItemData {
    AWARD_TYPE type = AWARD_TYPE::MONEY;
    int data = 0;  ///< The amount.
};

/// The ways to claim a task, which differ in what they pay.
enum class TaskClaim {
    Plain,      ///< The speed bonus doubles the popularity.
    Popup,      ///< The reward popup's first button: as the row says.
    Multiplied  ///< Its second: popularity and diamonds times the row's `Multiple`.
};

/// Money, popularity (as `EXP`) and diamonds, those that the row has.
std::vector<TaskScheduleUIItemData> RewardsOf(const TaskScheduleConfig& row);
/// The same as a claim pays them.
std::vector<TaskScheduleUIItemData> RewardsOf(const TaskScheduleConfig& row, TaskClaim claim);

}  // namespace game
