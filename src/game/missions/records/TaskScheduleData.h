#pragma once

#include <boost/describe.hpp>

#include "game/data/GameTypes.h"
#include "game/framework/events/Event.h"
#include "game/missions/records/TaskType.h"

namespace game {

struct TaskScheduleConfig;
struct TaskScheduleProgressRewordConfig;

/// An opened task of the schedule book, as saved, which a `TaskScheduleUIItem` shows.
struct TaskScheduleItem {
    std::string id;
    int current = 0;
    int total = 1;
    DateTime time = Time::Now();  ///< When it was opened, which orders the list.
    bool finish = false;
    bool reward = false;  ///< Claimed.
};
BOOST_DESCRIBE_STRUCT(TaskScheduleItem, (), (id, current, total, time, finish, reward))

/// How far the stage bar has got.
struct TaskStageRewordInfo {
    int curStage = 0;
    int targetCount = 0;  ///< The claimed tasks that count towards this stage.
    bool state = false;   ///< They are enough to claim it.
};

/// The schedule book: the player's live task list, and the stage bar that claimed tasks fill.
struct TaskScheduleData {
    using Tasks = std::vector<std::shared_ptr<TaskScheduleItem>>;

    /// The oldest so many are shown, and no new task opens while that many are unclaimed.
    static constexpr int kShownTasks = 3;
    /// Raised at the end of a frame in which a task opened, progressed or finished.
    static constexpr Event<> kChangedEvent{"TASK_SCHEDULE_CHANGED"};

    int curRewordStage = 0;                                            ///< Stage rewards claimed.
    OrderedMap<std::string, std::shared_ptr<TaskScheduleItem>> mDict;  ///< Every task ever opened.

    /// Every feature reports here. `X` is not read; `Y` is the grade of a car that was obtained.
    void CheckFinish(TASK_TYPE type, std::string_view X = {}, std::string_view Y = {});
    /// The unclaimed tasks, oldest first, after opening those that are due. None during the opening
    /// tutorial.
    Tasks GetList();
    void HasReward() { GetList(); }
    bool CanClaim(const std::string& id) const;
    /// Marks a finished task claimed. The caller pays, and only when this answers true.
    bool GetReward(const std::string& id);
    /// Takes the player to where the task is done. False when it stayed where it was.
    static bool OnJump(const std::string& id);

    /// Tasks claimed.
    int GetFinshTaskScheduleCount() const;
    /// Tasks ever opened.
    int GetCompleteTaskCoun() const { return static_cast<int>(mDict.size()); }

    // The stage bar
    /// Null once every stage has been claimed.
    const TaskScheduleProgressRewordConfig* CurrentStage() const;
    /// Where `claimedTasks` stand in a stage; all zero beyond the last.
    static TaskStageRewordInfo GetCurStageReword(int curstage, int claimedTasks);
    TaskStageRewordInfo StageProgress() const;
    /// Moves on and answers the stage to pay; null when it has not been reached.
    const TaskScheduleProgressRewordConfig* ClaimStage();

    // Reading a row
    /// Its `Desc` with "X" and "Y" filled in; empty without a row.
    static std::string GetTitle(const std::string& id);
    /// From a member's name or number; anything else is `none`, or `NONE`.
    static TASK_TYPE GetTaskType(std::string_view text);
    static SERVICE_TYPE GetServiceType(std::string_view text);
    /// The kind of place that the task is about: its `T`, the canteen or the gas station.
    static SERVICE_TYPE ServiceOf(const TaskScheduleConfig& row);
    /// Whether it counts reports; the other kinds read the state of the game.
    static bool IsCalcTask(const TaskScheduleConfig& row);

private:
    Tasks CheckList();
    bool CheckNew();
    /// `ids` are joined by "|".
    bool AreFinished(std::string_view ids) const;
    void Open(const TaskScheduleConfig& row);
    /// Counts one report for an unfinished task, or reads its state afresh.
    void Evaluate(const TaskScheduleConfig& row, TaskScheduleItem& task, std::string_view grade = {});
    void Save() const;
};
BOOST_DESCRIBE_STRUCT(TaskScheduleData, (), (curRewordStage, mDict))

}  // namespace game
