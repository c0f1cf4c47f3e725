#pragma once

#include "game/missions/schedule/TaskRow.h"

namespace game {

/// A row of the task window, which shows a `TaskScheduleItem` and its `TaskScheduleUIItemData` rewards.
/// It has an icon, and offers the multiplied claim.
class TaskScheduleUIItem : public TaskRow {
public:
    void Init(const TaskScheduleItem& task) override;
    void GetMoney() override;
};

}  // namespace game
