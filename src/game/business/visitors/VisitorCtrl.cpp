#include "game/business/visitors/VisitorCtrl.h"

#include <fmt/format.h>

#include "game/business/visitors/VirstorAnimCtrl.h"
#include "game/business/visitors/VirstorDialog.h"
#include "game/business/visitors/VisitorMgr.h"
#include "game/data/GameDataMgr.h"
#include "game/framework/events/EventMgr.h"
#include "game/framework/scene/GameMgr.h"
#include "game/framework/scene/SceneMgr.h"
#include "game/services/ads/AdData.h"

namespace game {

namespace {

constexpr std::string_view kShowcases = "Scenes/Building/CarRoom/ShowCase";
/// The showcase of each space: the paths of spaces 1 to 5 end at showcases 1, 5, 2, 3 and 4.
constexpr int kShowcaseOfSpace[] = {0, 4, 1, 2, 3};
constexpr int kMiddleShowcase = 3;

}  // namespace

void VisitorCtrl::OnCreate() {
    RoleBase::OnCreate();
    virstorAnimCtrl = GetNode().GetOrAdd<VirstorAnimCtrl>();
}

int VisitorCtrl::ShowcaseIndex(int space) {
    return space >= 1 && space <= 5 ? kShowcaseOfSpace[space - 1] : kMiddleShowcase;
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
    GetNode().SetPosition(walkPath[0]->Position());
    const Vec3 next = walkPath[1]->Position();
    GetNode().LookAt({next.x, GetNode().Position().y, next.z});
    StartMovetoCarShow();
}

void VisitorCtrl::StartMovetoCarShow() {
    posIndex = 0;
    curretnState = VisitorState::walk;
    virstorAnimCtrl->DoPlayAni(curretnState);
    virstorAnimCtrl->InitData(speed);
    MovetoCarShow();
}

void VisitorCtrl::MovetoCarShow() {
    ++posIndex;
    virstorAnimCtrl->MoveToTarget(walkPath[static_cast<std::size_t>(posIndex)]->Position(),
                                  {this, &VisitorCtrl::OnArrivedIn}, speed);
}

void VisitorCtrl::OnArrivedIn() {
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
    VisitorMgr::Instance().RecoveObj(*this);
}

void VisitorCtrl::UpdateTruckSpaceInfo() {
    if (!virstorDialog) virstorDialog = GetNode().GetOrAdd<VirstorDialog>();
    virstorDialog->ShowChat(SatisfactionEnum::NoCarDialog);
    EventMgr::Instance().DispatchEvent(EventName::UPDATE_CARDSHOWMONEY, *thisInfo);
}

void VisitorCtrl::LookAtTarget(int space) {
    const Ref<SceneMgr> scene = GameMgr::Instance().sceneMgr;
    const Ref<Node> showcases = scene ? scene->GetScene(kShowcases) : nullptr;
    const int index = ShowcaseIndex(space);
    if (!showcases || index >= showcases->ChildCount()) return;
    const Vec3 car = showcases->Child(index).Position();
    GetNode().LookAt({car.x, GetNode().Position().y, car.z});
}

}  // namespace game
