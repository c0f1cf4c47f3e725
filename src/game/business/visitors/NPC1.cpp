#include "game/business/visitors/NPC1.h"

#include "game/business/visitors/VisitorChance.h"
#include "game/framework/pool/GamePool.h"
#include "game/framework/text/LanMgr.h"
#include "game/framework/widgets/Placement.h"

namespace game {

void NPC1::OnCreate() {
    chatPos = GetNode().Find("ChatPos");
}

void NPC1::OnBegin() {
    // A map on its own, as the tests place one, has no pool and no interface to speak on.
    if (!GamePool::Existing()) return;
    chat = GamePool::Instance().GetUIItem("Dialog_NPC_Left");
    chatText = chat->At<Text>("Container/Text");
    chat->SetActive(false);
    chatStr = {LanMgr::GetStr("你好！"), LanMgr::GetStr("请问有什么可以帮到你的吗？")};
}

void NPC1::ShowChat() {
    if (!chat || IsSpeaking()) return;
    chatText->text = VisitorChance::Pick(chatStr);
    chat->SetActive(true);
    if (chatPos) GameUtils::SetUIItemPosition(*chatPos, *chat);
    DelayCall(kLineTime, [this] { chat->SetActive(false); });
}

void NPC1::Tick() {
    if (chat && chatPos && chat->IsActiveSelf()) GameUtils::SetUIItemPosition(*chatPos, *chat);
}

}  // namespace game
