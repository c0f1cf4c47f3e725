/*
 * Binds controllers to the nodes of the workspace map at creation and looks them up by service
 * type afterwards. The same component supplies the callback that copies the parked cars into the
 * save records, going through those controllers. It also turns a press and a release into a tap:
 * the press remembers a position and a node, and the release passes the tap on only if both still
 * match and no window is in the way. A kind whose node is missing or inactive has an empty
 * controller, which the lookups and the copying allow for.
 */
#include "game/workshop/places/WorkSpaceMgr.h"

#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Raycast.h"
#include "engine/render/Camera.h"
#include "game/business/billboard/BillBoardCtrl.h"
#include "game/business/billboard/BillBoardName.h"
#include "game/business/buildings/MarketCtrl.h"
#include "game/business/carshow/CarshowCtrl.h"
#include "game/business/operations/OperationCenterCtrl.h"
#include "game/business/operations/PartsCtrl.h"
#include "game/business/roadside/CanteenCtrl.h"
#include "game/business/roadside/GasStationCtrl.h"
#include "game/data/GameDataMgr.h"
#include "game/framework/input/MouseController.h"
#include "game/framework/scene/ObjOnClick.h"
#include "game/framework/windows/UIMgr.h"
#include "game/usedcar/building/UsedCarRoom.h"
#include "game/workshop/places/CarRepairCtrl.h"
#include "game/workshop/places/CarStopCtrl.h"
#include "game/workshop/places/CarWashCtrl.h"
#include "game/workshop/places/WorkshopInTrigger.h"

namespace game {

namespace {

constexpr int kTapLayer = 8;
constexpr float kTapReach = 500;

Ref<Node> TappableAt(Vec2 screen) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return nullptr;
    // The ray meets layer 8 only, so colliders on other layers neither take a tap nor block one.
    const std::optional<RaycastHit> hit = Raycast(camera->ScreenRay(screen), kTapReach, LayerMask(kTapLayer));
    return hit ? Ref<Node>(hit->collider->GetNode()) : nullptr;
}

}  // namespace

WORK_SPACE WorkSpaceMgr::SERVICE_TYPE_2_WORK_SPACE(SERVICE_TYPE type) {
    return PlaceKind::Of(type).space;
}

SERVICE_TYPE WorkSpaceMgr::WORK_SPACE_2_SERVICE_TYPE(WORK_SPACE space) {
    const PlaceKind& kind = PlaceKind::OfSpace(space);
    return kind.word.empty() ? SERVICE_TYPE::NONE : kind.type;
}

Ref<WorkSpaceBase> WorkSpaceMgr::GetCtrl(SERVICE_TYPE type) const {
    switch (type) {
        case SERVICE_TYPE::TEST: return carStopCtrl;
        case SERVICE_TYPE::REPAIR: return repairCtrl;
        case SERVICE_TYPE::PAINT: return paintCtrl;
        case SERVICE_TYPE::PERFORMANCE: return performanceCtrl;
        case SERVICE_TYPE::WASH: return washCtrl;
        case SERVICE_TYPE::Canteen: return canteenCtrl;
        case SERVICE_TYPE::Gastation: return gasStationCtrl;
        default: return nullptr;
    }
}

int WorkSpaceMgr::GetCtrlCount(SERVICE_TYPE type) const {
    const Ref<WorkSpaceBase> places = GetCtrl(type);
    return places ? static_cast<int>(places->spaceDatas.size()) : 0;
}

void WorkSpaceMgr::OnCreate() {
    // A second instance destroys its node and leaves before it can take over the input or the save
    // callback.
    if (!BecomeInstance()) return GetNode().Destroy();
    GetNode().Add<MouseController>().Init(
        {.begin = {this, &WorkSpaceMgr::TouchBegin}, .end = {this, &WorkSpaceMgr::TouchEnd}});
    usedCarMarketPos = GetWorkSpace("UsedCarmarketCarRoom/OnClick");
    InitWorkSpace();
    // Set after `InitWorkSpace`, because the callback finds the places through the controllers
    // assigned there.
    GameDataMgr::Instance().copyWorkspaceStates = {this, &WorkSpaceMgr::CopyParkedCars};
}

template <class Controller>
Ref<Controller> WorkSpaceMgr::Attach(std::string_view path) {
    const Ref<Node> child = GetWorkSpace(path);
    // An inactive child is treated like a missing one, so a node switched on later still has no
    // controller from here.
    if (!child || !child->IsActiveSelf()) return nullptr;
    return child->GetOrAdd<Controller>();
}

void WorkSpaceMgr::InitWorkSpace() {
    carStopCtrl = Attach<CarStopCtrl>("Stop");
    repairCtrl = Attach<CarRepairCtrl>("Repair");
    washCtrl = Attach<CarWashCtrl>("Wash");
    paintCtrl = Attach<CarPaintCtrl>("Paint");
    performanceCtrl = Attach<CarPerformanceCtrl>("Performance");
    carshowCtrl = Attach<CarshowCtrl>("Rest");
    // The result is dropped: attaching the component is all that is needed, as nothing here calls
    // it.
    Attach<WorkshopInTrigger>("InCollider");
    operationCenterCtrl = Attach<OperationCenterCtrl>("OperationCenter");
    partsCtrl = Attach<PartsCtrl>("Parts");
    billBoardCtrl = Attach<BillBoardCtrl>("Billboard");
    Attach<ChangeBillBoradName_OnClick>("3DText/OnClick");
    BillBoardName::ShowOnSign();
    canteenCtrl = Attach<CanteenCtrl>("Canteen");
    gasStationCtrl = Attach<GasStationCtrl>("Gastations");
    marketCtrl = Attach<MarketCtrl>("Market");
    usedCarmarketCarroom = Attach<UsedCarRoom>("UsedCarmarketCarRoom");
}

void WorkSpaceMgr::CopyParkedCars() const {
    const auto copy = [this](SERVICE_TYPE type) {
        const Ref<WorkSpaceBase> places = GetCtrl(type);
        if (!places) return;
        // `savedCars` is a pointer to a member, which picks this kind's list out of
        // `SpaceParking`.
        std::vector<ParkingData>& saved = *GameDataMgr::Instance().spaceParking.*places->Kind().savedCars;
        // The lengths may differ, so only the indices that both have are written: with 7 saved
        // entries and 5 places, entries 5 and 6 keep what they held.
        for (std::size_t i = 0; i < std::min(saved.size(), places->spaceDatas.size()); ++i) {
            // The copied list holds shared pointers, so the record and the place refer to the same
            // `ServiceData` until the record is replaced.
            saved[i] = places->spaceDatas[i].ToParkingData();
        }
    };
    copy(SERVICE_TYPE::TEST);
    std::ranges::for_each(kBayOrder, copy);
}

void WorkSpaceMgr::TouchBegin() {
    pointPos = Input::Current().MousePosition();
    clickTs = UIMgr::IsPointerOverUIObject(pointPos) ? nullptr : TappableAt(pointPos);
}

void WorkSpaceMgr::TouchEnd() {
    // Clearing the press at once means that it can lead to one tap at most, whichever check fails
    // below.
    const Ref<Node> pressed = std::exchange(clickTs, nullptr);
    const Input& input = Input::Current();
    // The position must be exactly the same, so even a slight drag is no tap.
    if (!pressed || input.MouseCancelled() || input.MousePosition() != pointPos) return;
    // The ray is cast again because the scene or the camera may have moved, or a window opened,
    // since the press.
    if (UIMgr::IsPointerOverUIObject(pointPos) || TappableAt(pointPos) != pressed) return;

    const Ref<ObjOnClick> tap = pressed->Get<ObjOnClick>();
    if (tap && UIMgr::Instance().CouldTouch3D()) tap->OnClick();
}

}  // namespace game
