#pragma once

#include "game/framework/windows/UICtrl.h"

namespace game {

struct TaskScheduleConfig;

/// Offers a task's reward as it stands, or multiplied.
class TaskScheduleRewardUI_UICtrl : public UICtrl {
public:
    using Payout = std::function<void()>;

    /// The payouts outlive whoever opened the popup, so they hold what they need by value.
    void Init(const TaskScheduleConfig& row, Payout normal, Payout multiplied);

private:
    void OnCreate() override;
    void PayAndClose(const Payout& payout);

    Payout get;
    Payout ad;
};

}  // namespace game
