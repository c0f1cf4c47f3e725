/*
 * Moves the camera to the first repair bay or to the arrivals, as the last step of a granted
 * offer. Without a workspace manager or a target node, the camera stays put.
 */
#include "game/home/offers/WorkshopGlance.h"

#include "game/framework/camera/CameraCtrl.h"
#include "game/framework/scene/GameMgr.h"
#include "game/workshop/places/WorkSpaceBase.h"
#include "game/workshop/places/WorkSpaceMgr.h"

namespace game::WorkshopGlance {

namespace {

constexpr Seconds kMove = 0.3f;

// Reads the position once, so the camera does not follow a target that moves.
void At(const Ref<Node>& target) {
    if (target) GameMgr::Instance().cameraCtrl->MoveTo(target->Position(), kMove, {}, Ease::OutSine);
}

}  // namespace

void AtFirstRepairBay() {
    if (const auto places = WorkSpaceMgr::Existing())
        At(places->GetCtrl(SERVICE_TYPE::REPAIR)->GetSpaceGo(0));
}

void AtArrivals() {
    if (const auto places = WorkSpaceMgr::Existing()) At(places->GetWorkSpace("Passenger/PassengerGuide"));
}

}  // namespace game::WorkshopGlance
