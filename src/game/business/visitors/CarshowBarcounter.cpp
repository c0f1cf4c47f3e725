#include "game/business/visitors/CarshowBarcounter.h"

#include "game/business/visitors/VisitorChance.h"
#include "game/framework/pool/GamePool.h"
#include "game/framework/text/LanMgr.h"

namespace game {

void CarshowBarcounter::OnCreate() {
    NPC_DialogBase::OnCreate();
}

void CarshowBarcounter::OnBegin() {
    // A map on its own, as the tests place one, has no pool and no interface to speak on.
    if (!GamePool::Existing()) return;
    TakeBubble(bubble);
    for (const std::string_view line : lines) chatStr.push_back(LanMgr::GetStr(line));
    if (firstDelay > 0) {
        DelayCall(firstDelay, [this] { ShowChat(); });
    } else {
        ShowChat();
    }
}

void CarshowBarcounter::ShowChat() {
    StartTask(IE_ShowChat());
}

Task CarshowBarcounter::IE_ShowChat() {
    while (true) {
        Say(VisitorChance::Pick(chatStr));
        co_await Wait(kLineTime);
        chat->SetActive(false);
        co_await Wait(kSilence);
    }
}

}  // namespace game
