#pragma once

#include "game/business/visitors/VisitorInfo.h"
#include "game/framework/widgets/NPC_DialogBase.h"

namespace game {

/// What a visitor says on its way out, for a few seconds.
class VirstorDialog : public NPC_DialogBase {
public:
    static constexpr Seconds kLineTime = 4.1f;

    void ShowChat(SatisfactionEnum state);
    /// At once, also while the line is being said.
    void Hide();
    bool IsShown() const { return chat && chat->IsActiveSelf(); }

private:
    void OnCreate() override;

    TaskHandle hiding;
};

}  // namespace game
