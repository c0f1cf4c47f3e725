#pragma once

#include "game/missions/schedule/TaskScheduleUIItem.h"

namespace game {

/// The schedule book's window: the three oldest tasks and the stage bar.
class TaskScheduleUI_UICtrl : public UICtrl {
public:
    static constexpr std::string_view kName = "TaskScheduleUI";

    /// The window, if it is open and not closing.
    static Ref<TaskScheduleUI_UICtrl> Find();

    void Init() { RefreshTask(); }
    void Close() override;
    /// Claims the stage, if it has been reached.
    void RefrashProgress();
    /// The topmost row whose task is finished; empty when there is none.
    Ref<TaskScheduleUIItem> FirstClaimableRow() const;

    Ref<Button> closeBtn;
    std::vector<Ref<TaskScheduleUIItem>> taskList;  ///< Top to bottom; those without a task are inactive.

private:
    void OnCreate() override;
    void RefreshTask();
    void InitFinshTaskData();

    Ref<Node> content;
    float contenYValue = 0;  ///< Where `content` rests.
    Ref<Button> taskProgressBtn;
};

}  // namespace game
