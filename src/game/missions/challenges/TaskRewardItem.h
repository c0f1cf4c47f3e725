#pragma once

#include "game/framework/windows/UICtrl.h"
#include "game/missions/records/TaskRewardData.h"

namespace game {

struct TaskRewardConfigBase;

/// The row of one challenge or reputation reward; its template is "GUINew/UIItem/TaskRewardItem". No
/// window lists these yet.
class TaskRewardItem : public UICtrl {
public:
    using RewardType = TaskRewardData::RewardType;

    /// `Non` leaves the row as it is.
    void Init(RewardType type, const std::string& id);
    /// Pays a reward that has been reached, once.
    void OnGet();

private:
    void OnCreate() override;
    /// The reward's counter and claimed flag as they are now.
    MissionCurrentData Progress() const;
    void ShowProgress();
    void ShowRewards();

    const TaskRewardConfigBase* config = nullptr;
    RewardType rewardType = RewardType::Non;
};

}  // namespace game
