#pragma once

#include "game/framework/windows/UICtrl.h"

namespace game {

struct TaskAssistantConfig;

/// What the assistant's home strip and its window share: the current step, its reward, the claim and
/// the go-to.
class AssistantBase : public UICtrl {
public:
    /// Takes the current step and its reward; after the last step there is none.
    virtual void Init();
    /// Leads the player to where the current step is done.
    virtual void OnJump();

    // Handlers for template controls
    void OnDiamondHunt();
    void OnRacing();

protected:
    /// Claims the current step, if it waits, and pays its money or else its diamonds from `start`.
    void GetReward(Vec3 start);

    const TaskAssistantConfig* config = nullptr;  ///< The current step; null after the last.
    std::string rewardIconStr;
    std::int64_t rewardNum = 0;
};

}  // namespace game
