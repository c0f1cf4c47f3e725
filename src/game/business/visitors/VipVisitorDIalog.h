#pragma once

#include "engine/ui/Button.h"
#include "game/framework/widgets/NPC_DialogBase.h"

namespace game {

class VipVisitorCtrl;

/// The "......" over a staying VIP. A tap on it does what a tap on the VIP does.
class VipVisitorDIalog : public NPC_DialogBase {
public:
    void InitChat(VipVisitorCtrl& vip);
    /// Shows it for `stopTime` seconds.
    void StartChat(Seconds stopTime);
    /// Says "......" once more and hides, stopping the sequence.
    void ClosCorotimeChat();
    void CloseChat();
    bool IsShown() const { return chat && chat->IsActiveSelf(); }

private:
    void OnCreate() override;
    void ShowGiftMovie();

    Ref<Button> onClick;
    Ref<VipVisitorCtrl> vipVisitorCtrl;
    TaskHandle showing;
};

}  // namespace game
