/*
 * Takes a reusable visitor through one visit: it walks in, stands and talks while a timer runs,
 * walks out and goes back to VisitorMgr. InitVipVisitor sets up the visit and starts the first
 * walk, and each walk names the method that runs on arrival. The isStaying flag marks the time in
 * which taps, the move-out event and the timer event are obeyed. VipVisitorAnimCtrl plays the clip
 * for each state and scales its speed along with the walk.
 */
#include "game/business/visitors/VipVisitorCtrl.h"

#include <fmt/format.h>

#include "game/business/visitors/GameConstant.h"
#include "game/business/visitors/GiftMoney_UICtrl.h"
#include "game/business/visitors/VIPVisitor_OnClick.h"
#include "game/business/visitors/VipVisitorDIalog.h"
#include "game/business/visitors/VisitorInfoData.h"
#include "game/business/visitors/VisitorMgr.h"
#include "game/data/GameDataMgr.h"
#include "game/framework/events/EventMgr.h"
#include "game/framework/scene/GameMgr.h"
#include "game/framework/sound/SoundMgr.h"
#include "game/services/ads/AdData.h"
#include "game/usedcar/orders/UsedCarBusinessData.h"

namespace game {

namespace {

/// The car client whose order's completion sets when the next one may come. Only the latest listens,
/// and it goes on listening after its visit.
struct CdListener {
    Ref<VipVisitorCtrl> holder;
};

void ShowIcon(int icon, VisitorIconInfoState state) {
    EventMgr::Instance().DispatchEvent(EventName::UPDATE_VIPVISITORICON, VisitorIconInfo{icon, state});
}

/// At the front of the list of orders, listed once however often it is offered.
void PutFirst(const std::shared_ptr<BusinessItemData>& order) {
    auto& orders = GameDataMgr::Instance().usedCarBusinessData->itemDatas;
    // Taken out before it is put in: offering C from the list A, B, C gives C, A, B.
    std::erase(orders, order);
    orders.insert(orders.begin(), order);
}

VisitorState StayingState(VipTaskType task) {
    return task == VipTaskType::SeeMovie ? VisitorState::giftMoney : VisitorState::stay;
}

}  // namespace

void VipVisitorCtrl::OnCreate() {
    RoleBase::OnCreate();
    animCtrl = GetNode().GetOrAdd<VipVisitorAnimCtrl>();
    // For the model's life, and obeyed only while it stays: a visit adds and leaves none.
    EventMgr& events = EventMgr::Instance();
    events.AddListener(EventName::UPDATE_VIPVISITOR_MOVEOUT, this, &VipVisitorCtrl::MoveOutCallBack);
    events.AddListener(EventName::UPDATE_VIPVISITOR_STAYTIME, this,
                       &VipVisitorCtrl::StopUpdateWaitTimeCallBack);
}

void VipVisitorCtrl::InitVipVisitor(std::shared_ptr<VipVisitorInfo> info) {
    const float factor = GameDataMgr::Instance().adData->SpeedFactor();
    // The same factor drives the animation and the walk, so the steps keep pace with the movement.
    animCtrl->Init(factor);
    thisInfo = std::move(info);
    // The object is used again for later visits, so flags from the last one must be cleared.
    isStopUpdateWaitTime = false;
    isStaying = false;
    waitTime = thisInfo->staytime;
    currSpeed = factor;
    spMove->ChangeSpeed(currSpeed);

    if (const Ref<Node> target = GetNode().Find("OnClick")) {
        visitor_OnClick = target->GetOrAdd<VIPVisitor_OnClick>();
        visitor_OnClick->InitData(*this);
        clickCol = target->Get<BoxCollider>();
    }
    // Taps count only during the stay; GotoCardShowCallBack turns the collider on and
    // MoveOutCallBack turns it off again.
    if (clickCol) clickCol->SetEnabled(false);

    const Ref<Node> path =
        GameMgr::Instance().FindVisitorCtrl(fmt::format("Visitor_{}", thisInfo->targetTruckSpace));
    // Starts the visitor at the first point of its path; a path without points leaves it where it
    // is.
    if (path && path->ChildCount() > 0) GetNode().SetPosition(path->Child(0).Position());

    if (thisInfo->currentTask == VipTaskType::RecycleCar) {
        EventMgr& events = EventMgr::Instance();
        Ref<VipVisitorCtrl>& holder = World::Current().Single<CdListener>().holder;
        // The last holder is unhooked before the new one listens. When this same object held it
        // from an earlier visit, that also keeps it from being registered twice.
        if (holder) events.RemoveListener(EventName::SET_NEXTCDTIME, holder.Get());
        holder = this;
        // A copy, because the listener outlives the visit and thisInfo may belong to another visit
        // by the time the answer is due.
        nextCdAnswer = thisInfo->nextCdTime;
        events.AddListener(EventName::SET_NEXTCDTIME, this, &VipVisitorCtrl::SetNextCDTime);
    }

    // Checked after the listener is set, so a car client that has no path and goes straight back
    // still answers SET_NEXTCDTIME.
    if (!path) return RecycleVipVisitor();
    StartMoveToCarShow();
}

void VipVisitorCtrl::StartMoveToCarShow() {
    spMove->Init();
    spMove->ChangeSpeed(currSpeed);
    Walk(thisInfo->targetTruckSpace, &VipVisitorCtrl::GotoCardShowCallBack);
}

void VipVisitorCtrl::Walk(int number, void (VipVisitorCtrl::*arrived)()) {
    PlayAnim(VisitorState::walk);
    const Ref<Node> path = GameMgr::Instance().FindVisitorCtrl(fmt::format("Visitor_{}", number));
    // A missing path counts as an arrival, so the visit goes on instead of stalling. On the way
    // out, with both paths missing, the calls run straight through to RecycleVipVisitor.
    if (!path) return (this->*arrived)();
    StartMove({path}, {this, arrived});
}

void VipVisitorCtrl::PlayAnim(VisitorState state) {
    animCtrl->DoAni(state);
}

void VipVisitorCtrl::GotoCardShowCallBack() {
    isStaying = true;
    if (clickCol) clickCol->SetEnabled(true);
    spMove->Stop();
    PlayAnim(StayingState(thisInfo->currentTask));
    StayTime();
}

void VipVisitorCtrl::StayTime() {
    // Must come before waitTime is set, since StartDialog overwrites the staytime it is taken
    // from.
    StartDialog();
    waitTime = thisInfo->staytime;
    // True lets the timer run, whatever the name suggests: Tick returns early while this is false.
    isStopUpdateWaitTime = true;
    switch (thisInfo->currentTask) {
        case VipTaskType::SeeMovie: ShowIcon(VisitorIconInfo::kGift, VisitorIconInfoState::Open); break;
        case VipTaskType::RecycleCar:
            ShowIcon(VisitorIconInfo::kRecycleTask, VisitorIconInfoState::Open);
            break;
        case VipTaskType::None: break;
    }
    PlayAnim(StayingState(thisInfo->currentTask));
}

void VipVisitorCtrl::StartDialog() {
    if (!vipVisitorDIalog) {
        vipVisitorDIalog = GetNode().GetOrAdd<VipVisitorDIalog>();
        vipVisitorDIalog->InitChat(*this);
    }
    // The stay is two minutes, whatever the table says.
    thisInfo->staytime = kStayTime;
    vipVisitorDIalog->StartChat(thisInfo->staytime);
}

void VipVisitorCtrl::Tick() {
    if (!isStopUpdateWaitTime) return;
    waitTime -= Time::Delta();
    if (waitTime <= 0) MoveOutCallBack();
}

void VipVisitorCtrl::StopUpdateWaitTimeCallBack(bool resume) {
    // Ignored outside the stay, so an event sent during a walk cannot start the timer.
    if (isStaying) isStopUpdateWaitTime = resume;
}

void VipVisitorCtrl::OpenVip() {
    if (!isStaying) return;
    if (thisInfo->currentTask == VipTaskType::SeeMovie) {
        GiftMoney_UICtrl::Open().Init(static_cast<std::int64_t>(thisInfo->rewardOrGiftingMoneyCount));
        // Halts the timer while the offer is open. Closing that window ends the stay through the
        // move-out event, so the timer is not resumed afterwards.
        EventMgr::Instance().DispatchEvent(EventName::UPDATE_VIPVISITOR_STAYTIME, false);
        return;
    }
    PutFirst(thisInfo->targetTask);
    SoundMgr::PlaySound(Sound::Button);
    // TODO(usedcar): open the order chat "BusinessPhoneChatUI" with Init(order, None), then pause the stay
}

void VipVisitorCtrl::MoveOutCallBack() {
    // The timer and the gift window can both ask for this; clearing the flag first lets only one
    // request through per stay.
    if (!isStaying) return;
    isStaying = false;
    if (clickCol) clickCol->SetEnabled(false);
    waitTime = 0;
    isStopUpdateWaitTime = false;
    if (vipVisitorDIalog) vipVisitorDIalog->ClosCorotimeChat();

    // Car clients take the exit path directly, while other visitors walk the turn path first and
    // the exit path after it.
    if (thisInfo->currentTask == VipTaskType::RecycleCar) {
        MoveOutCarShow_Recycle();
    } else {
        GotoGiftMoney();
    }
    ShowIcon(VisitorIconInfo::kRecycleTask, VisitorIconInfoState::CloseAll);
}

void VipVisitorCtrl::GotoGiftMoney() {
    Walk(kTurnPath, &VipVisitorCtrl::MoveOutCarShow_GiftMoney);
}

void VipVisitorCtrl::MoveOutCarShow_GiftMoney() {
    Walk(kExitPath, &VipVisitorCtrl::RecycleVipVisitor);
}

void VipVisitorCtrl::MoveOutCarShow_Recycle() {
    Walk(kExitPath, &VipVisitorCtrl::RecycleVipVisitor);
}

void VipVisitorCtrl::RecycleVipVisitor() {
    if (vipVisitorDIalog) vipVisitorDIalog->CloseChat();
    spMove->Stop();
    currSpeed = 1;
    animCtrl->ResetAniSpeed();
    StopAllTasks();
    // Comes last, once speed, tasks and dialog are reset, because the object is handed back here
    // for another visit.
    VisitorMgr::Instance().RecoverVipObj(*this);
}

void VipVisitorCtrl::SetNextCDTime() {
    EventMgr::Instance().DispatchEvent(EventName::UPDATE_NEXTCDTIME, nextCdAnswer);
}

void VipVisitorAnimCtrl::OnCreate() {
    animator = GetNode().GetInChildren<Animator>(Search::IncludeInactive);
    // Remembered once as the base for all later scaling.
    if (animator) orgAniSpeed = animator->speed;
}

void VipVisitorAnimCtrl::Init(float speedFactor) {
    // Scales the remembered speed and not the current one, so visits do not add up: a base of 1
    // and a factor of 1.5 give 1.5 each time, never 2.25.
    if (animator) animator->speed = orgAniSpeed * speedFactor;
}

void VipVisitorAnimCtrl::ResetAniSpeed() {
    if (animator) animator->speed = orgAniSpeed;
}

void VipVisitorAnimCtrl::DoAni(VisitorState state) {
    if (!animator) return;
    // Any state other than giftMoney and stay falls through to the walk clip.
    const std::string_view clip = state == VisitorState::giftMoney ? GameConstant::Virstor_GiftMoney_Ani
                                  : state == VisitorState::stay    ? GameConstant::Virstor_Stand_Ani
                                                                   : GameConstant::Virstor_Walk_Ani;
    animator->CrossFade(clip, kAnimFadeTime);
}

}  // namespace game
