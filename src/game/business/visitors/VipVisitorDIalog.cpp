/*
 * Puts a waiting bubble over a VIP for a set time and hands a tap on it to the controller that
 * InitChat stored.
 */
#include "game/business/visitors/VipVisitorDIalog.h"

#include "game/business/visitors/VipVisitorCtrl.h"

namespace game {

namespace {

constexpr std::string_view kWaiting = "......";

}  // namespace

void VipVisitorDIalog::OnCreate() {
    NPC_DialogBase::OnCreate();
    TakeBubble("Dialog_NPC_Other");
    onClick = chat->Get<Button>();
}

void VipVisitorDIalog::InitChat(VipVisitorCtrl& vip) {
    vipVisitorCtrl = vip;
    if (!onClick) return;
    // Without this, a second InitChat would leave two listeners, and one tap would call OpenVip
    // twice.
    onClick->RemoveAllListeners();
    onClick->AddListener({this, &VipVisitorDIalog::ShowGiftMovie});
}

void VipVisitorDIalog::StartChat(Seconds stopTime) {
    // The timer of an earlier call would otherwise close this bubble too soon.
    showing.Stop();
    Say(std::string(kWaiting));
    showing = DelayCall(stopTime, [this] { CloseChat(); });
}

void VipVisitorDIalog::ClosCorotimeChat() {
    chatText->text = kWaiting;
    CloseChat();
}

void VipVisitorDIalog::CloseChat() {
    showing.Stop();
    chat->SetActive(false);
}

void VipVisitorDIalog::ShowGiftMovie() {
    if (vipVisitorCtrl) vipVisitorCtrl->OpenVip();
}

}  // namespace game
