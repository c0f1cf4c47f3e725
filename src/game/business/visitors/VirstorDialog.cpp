/*
 * Shows a translated line, drawn by VisitorMgr, in a bubble that hides itself after kLineTime.
 */
#include "game/business/visitors/VirstorDialog.h"

#include "game/business/visitors/VisitorMgr.h"
#include "game/framework/text/LanMgr.h"

namespace game {

void VirstorDialog::OnCreate() {
    NPC_DialogBase::OnCreate();
    TakeBubble("Dialog_NPC_Right");
}

void VirstorDialog::ShowChat(SatisfactionEnum state) {
    // A timer left from the previous line would cut this one short.
    hiding.Stop();
    if (const Ref<VisitorMgr> visitors = VisitorMgr::Existing()) {
        Say(LanMgr::GetStr(visitors->SetDialog(state)));
    } else {
        // With no manager, the bubble keeps its present text.
        Say(chatText->text);
    }
    hiding = DelayCall(kLineTime, [this] { chat->SetActive(false); });
}

void VirstorDialog::Hide() {
    hiding.Stop();
    if (chat) chat->SetActive(false);
}

}  // namespace game
