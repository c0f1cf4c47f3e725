/*
 * Drives one visitor along the child nodes of its space's path, to the last point and back to the
 * first. Each leg ends in an arrival callback from VirstorAnimCtrl, which starts the next leg
 * after a short pause; posIndex, the point being walked to, carries the progress between them.
 * InitVisitor begins a visit and handing the visitor to VisitorMgr::RecoveObj ends it.
 */
#include "game/business/visitors/VisitorCtrl.h"

#include <fmt/format.h>

#include "game/business/carshow/CarshowCtrl.h"
#include "game/business/visitors/VirstorAnimCtrl.h"
#include "game/business/visitors/VirstorDialog.h"
#include "game/business/visitors/VisitorMgr.h"
#include "game/data/GameDataMgr.h"
#include "game/framework/events/EventMgr.h"
#include "game/framework/scene/GameMgr.h"
#include "game/services/ads/AdData.h"

namespace game {

namespace {

/// Of a space outside 1 to 5.
constexpr int kMiddleShowcase = 3;

}  // namespace

void VisitorCtrl::OnCreate() {
    RoleBase::OnCreate();
    virstorAnimCtrl = GetNode().GetOrAdd<VirstorAnimCtrl>();
}

void VisitorCtrl::InitVisitor(std::shared_ptr<VisitorInfo> info) {
    thisInfo = std::move(info);
    speed = GameDataMgr::Instance().adData->SpeedFactor();
    walkPath.clear();
    if (const Ref<Node> path =
            GameMgr::Instance().FindVisitorCtrl(fmt::format("Visitor_{}", thisInfo->targetTruckSpace))) {
        walkPath = path->Children();
    }
    if (walkPath.size() < 2) {
        // A space with no path has nowhere to go: back at once, paying nothing.
        return VisitorMgr::Instance().RecoveObj(*this);
    }
    // The visitor is put on point 0 and turned to point 1, so a path needs at least two points.
    GetNode().SetPosition(walkPath[0]->Position());
    const Vec3 next = walkPath[1]->Position();
    GetNode().LookAt({next.x, GetNode().Position().y, next.z});
    StartMovetoCarShow();
}

void VisitorCtrl::StartMovetoCarShow() {
    // Point 0 is where the visitor already stands; MovetoCarShow raises the index first, so the
    // first leg goes to point 1.
    posIndex = 0;
    curretnState = VisitorState::walk;
    virstorAnimCtrl->DoPlayAni(curretnState);
    // The same factor scales the animation and the walking speed, which keeps the steps in time
    // with the ground covered.
    virstorAnimCtrl->InitData(speed);
    MovetoCarShow();
}

void VisitorCtrl::MovetoCarShow() {
    ++posIndex;
    virstorAnimCtrl->MoveToTarget(walkPath[static_cast<std::size_t>(posIndex)]->Position(),
                                  {this, &VisitorCtrl::OnArrivedIn}, speed);
}

void VisitorCtrl::OnArrivedIn() {
    // On a path of four points, arrivals at 1 and 2 lead to another leg, and the arrival at 3
    // starts the stay.
    if (posIndex < static_cast<int>(walkPath.size()) - 1) {
        DelayCall(kLegPause, [this] { MovetoCarShow(); });
        return;
    }
    virstorAnimCtrl->MoveStop();
    LookAtTarget(thisInfo->targetTruckSpace);
    curretnState = VisitorState::stay;
    virstorAnimCtrl->DoPlayAni(curretnState);
    DelayCall(StaytTime, [this] { GotoMoveOutCarShow(); });
}

void VisitorCtrl::GotoMoveOutCarShow() {
    curretnState = VisitorState::walk;
    virstorAnimCtrl->DoPlayAni(curretnState);
    posIndex = static_cast<int>(walkPath.size()) - 1;
    // The line and the payment event come while the visitor is already walking back, as the walk
    // does not wait for this delay.
    DelayCall(kLeavingStep, [this] { UpdateTruckSpaceInfo(); });
    MoveOutCarShow();
}

void VisitorCtrl::MoveOutCarShow() {
    --posIndex;
    virstorAnimCtrl->MoveToTarget(walkPath[static_cast<std::size_t>(posIndex)]->Position(),
                                  {this, &VisitorCtrl::OnArrivedOut}, speed);
}

void VisitorCtrl::OnArrivedOut() {
    if (posIndex > 0) {
        DelayCall(kLegPause, [this] { MoveOutCarShow(); });
        return;
    }
    posIndex = -1;
    virstorAnimCtrl->MoveStop();
    curretnState = VisitorState::none;
    virstorAnimCtrl->DoPlayAni(VisitorState::stay);
    speed = 1;
    virstorAnimCtrl->RestAniSpeed();
    // This comes last, since it gives the node back to the pool and the record back for another
    // draw.
    VisitorMgr::Instance().RecoveObj(*this);
}

void VisitorCtrl::UpdateTruckSpaceInfo() {
    if (!virstorDialog) virstorDialog = GetNode().GetOrAdd<VirstorDialog>();
    virstorDialog->ShowChat(SatisfactionEnum::NoCarDialog);
    EventMgr::Instance().DispatchEvent(EventName::UPDATE_CARDSHOWMONEY, *thisInfo);
}

void VisitorCtrl::LookAtTarget(int space) {
    const Ref<CarshowCtrl> carshow = CarshowCtrl::Existing();
    if (!carshow) return;
    const int slot = CarshowCtrl::SlotOfSpace(space);
    const Ref<Node> showcase = carshow->ShowCase(slot >= 0 ? slot : kMiddleShowcase);
    if (!showcase) return;
    const Vec3 car = showcase->Position();
    // The car's height is replaced by the visitor's own, so that it turns without tilting.
    GetNode().LookAt({car.x, GetNode().Position().y, car.z});
}

}  // namespace game
