/*
 * Fills a character's speech bubble and keeps it over the anchor while both are active.
 * `TakeBubble` has to run before `Say`, which uses the bubble, its text and the anchor unchecked.
 */
#include "game/framework/widgets/NPC_DialogBase.h"

#include "game/framework/pool/GamePool.h"
#include "game/framework/widgets/Placement.h"

namespace game {

void NPC_DialogBase::TakeBubble(std::string_view itemName) {
    chat = GamePool::Instance().GetUIItem(itemName);
    chatText = chat->At<Text>("Container/Text");
    chat->SetActive(false);
}

void NPC_DialogBase::Say(std::string line) {
    chatText->text = std::move(line);
    chat->SetActive(true);
    GameUtils::SetUIItemPosition(*chatTarget, *chat);
}

void NPC_DialogBase::Tick() {
    if (chat && chat->IsActive() && chatTarget && chatTarget->IsActive()) {
        pin.Follow(*chatTarget, *chat);
    }
}

}  // namespace game
