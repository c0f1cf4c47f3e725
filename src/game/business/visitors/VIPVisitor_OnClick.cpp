/*
 * Passes taps on a visitor and two home button events on to its OpenVip. InitData must hand over
 * the visitor first, and until then taps and events do nothing.
 */
#include "game/business/visitors/VIPVisitor_OnClick.h"

#include "game/business/visitors/VipVisitorCtrl.h"
#include "game/framework/events/EventMgr.h"
#include "game/framework/sound/SoundMgr.h"

namespace game {

void VIPVisitor_OnClick::OnCreate() {
    // The home buttons reach the VIP only while it stays, which `OpenVip` checks.
    EventMgr& events = EventMgr::Instance();
    events.AddListener(EventName::CLICKGIFTMONEY, this, &VIPVisitor_OnClick::OpenClickGift);
    events.AddListener(EventName::CLICKVIPVISITORTASK, this, &VIPVisitor_OnClick::OpenClickVip);
}

void VIPVisitor_OnClick::InitData(VipVisitorCtrl& vip) {
    visitorCtrl = vip;
}

void VIPVisitor_OnClick::OnClick() {
    if (!visitorCtrl) return;
    visitorCtrl->OpenVip();
    SoundMgr::PlaySound(Sound::Button);
}

void VIPVisitor_OnClick::OpenClickGift() {
    if (visitorCtrl && visitorCtrl->Info()->currentTask == VipTaskType::SeeMovie) visitorCtrl->OpenVip();
}

void VIPVisitor_OnClick::OpenClickVip() {
    // The reverse of the test in OpenClickGift, so a visitor answers one of the two events and
    // never both.
    if (visitorCtrl && visitorCtrl->Info()->currentTask != VipTaskType::SeeMovie) visitorCtrl->OpenVip();
}

}  // namespace game
