#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/windows/UICtrl.h"
#include "game/missions/records/TaskScheduleData.h"
#include "game/missions/schedule/RewardSlots.h"

namespace game {

/// A task of the schedule book with its progress, its rewards, and a button to claim it or to go to it.
class TaskRow : public UICtrl {
public:
    virtual void Init(const TaskScheduleItem& task);

    /// The claim button.
    virtual void GetMoney();
    /// The plain claim. It pays nothing for a task that is unfinished or claimed.
    void GetReward();
    /// The go-to button.
    void JumpClick();

    bool CanClaim() const;
    const TaskScheduleConfig* Config() const { return dataConfig; }

    Ref<Button> rewardButton;
    Ref<Button> onJump;

protected:
    void OnCreate() override;

    /// Claims a task and, if that held, pays it from `from`. It needs no row: paying can refill or
    /// destroy the one that asked.
    static void Claim(const TaskScheduleConfig& row, TaskClaim claim, Vec3 from);

private:
    const TaskScheduleConfig* dataConfig = nullptr;
    Ref<Text> targetText;
    Ref<Text> progressText;
    Ref<Image> progressBar;
    RewardSlots rewards;
};

}  // namespace game
