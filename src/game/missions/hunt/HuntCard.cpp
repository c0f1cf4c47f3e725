/*
 * Turns one card over and reports the player's pick. A tap on the back turns the card and sends it
 * out with HUNT_CARD_CLICK; what it hides is put on the face by Init, and the remaining methods
 * let the owner turn or block it.
 */
#include "game/missions/hunt/HuntCard.h"

#include "game/framework/money/BigNumber.h"
#include "game/framework/windows/Window.h"
#include "game/missions/hunt/HuntLooks.h"

namespace game {

void HuntCard::OnCreate() {
    UICtrl::OnCreate();
    Bind(front, "Card/Card_Front");
    Bind(amountText, "Card/Card_Front/Text");
    Bind(titleText, "Card/Card_Front/TitleText");
    Bind(descText, "Card/Card_Front/DescText");
    Bind(selectFrame, "Card/Select_Frame");
    backButton = AddButtonListener("Card/Card_Back", &HuntCard::OnClick);
}

// The frame marks a picked card; DoFlip plays the same turn without it. The button stays enabled
// here, so blocking further taps is up to SetBtnEnable.
void HuntCard::OnClick() {
    animator->Play("Card_Front");
    selectFrame->SetActive(true);
    EventMgr::Instance().DispatchEvent(EventName::HUNT_CARD_CLICK, Ref<HuntCard>(*this));
}

void HuntCard::Init(const HuntCardData& data) {
    const HuntLook& look = HuntLook::Of(data.cardType);
    front->sprite = GamePool::GetSprite(look.face);
    titleText->text = LanMgr::GetStr(look.title);
    descText->text = LanMgr::GetStr(look.desc);
    descText->color = amountText->color = look.textColor;
    // The obstacle carries kNoAmount, so its -1 stays hidden.
    amountText->GetNode().SetActive(data.num != HuntCardData::kNoAmount);
    amountText->text = GameUtils::NumToStr(data.num);
}

void HuntCard::SetBtnEnable(bool enabled) {
    backButton->interactable = enabled;
}

void HuntCard::DoFlip() {
    animator->Play("Card_Front");
}

void HuntCard::FlipFrontToBack() {
    selectFrame->SetActive(false);
    animator->Play("Card_FrontToBack");
}

}  // namespace game
