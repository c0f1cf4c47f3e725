#pragma once

#include "game/tutorial/scripts/FeatureGuide.h"

namespace game {

/// The step that both tutorials of the schedule book begin with.
class ScheduleBookGuide : public FeatureGuide {
protected:
    Task OpenTheBook();
};

/// Straight after the opening: the schedule book, and a task's go-to button.
class NewTaskGuide1 : public ScheduleBookGuide {
    void OnCreate() override;
    void Done() override;
    Task GoToTheTask();
};

/// When the first repair task is finished: claiming its reward.
class NewTaskGuide2 : public ScheduleBookGuide {
    void OnCreate() override;
    Task Claim();
};

/// Collecting a car of the main plot. Only an old save still has it queued.
class NewTaskGuide3 : public FeatureGuide {
    void OnCreate() override;
    Task OpenTheChat();
    Task Collect();
};

}  // namespace game
