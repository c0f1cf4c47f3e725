#pragma once

#include "engine/scene/Node.h"
#include "game/data/GameTypes.h"
#include "game/framework/core/Singleton.h"

namespace game {

class BillBoardCtrl;
class CanteenCtrl;
class CarPaintCtrl;
class CarPerformanceCtrl;
class CarRepairCtrl;
class CarshowCtrl;
class CarStopCtrl;
class CarWashCtrl;
class GasStationCtrl;
class MarketCtrl;
class OperationCenterCtrl;
class PartsCtrl;
class UsedCarRoom;
class WorkSpaceBase;

/// On the workspace root: gives each workspace and business its controller, and hands taps on the
/// scene to the object that was tapped.
class WorkSpaceMgr : public Component, public SceneSingleton<WorkSpaceMgr> {
public:
    static WORK_SPACE SERVICE_TYPE_2_WORK_SPACE(SERVICE_TYPE type);
    /// Only the stops and the bays; `NONE` for the rest.
    static SERVICE_TYPE WORK_SPACE_2_SERVICE_TYPE(WORK_SPACE space);

    /// Empty for a kind that the map lacks.
    Ref<WorkSpaceBase> GetCtrl(SERVICE_TYPE type) const;
    /// Its places, built or not.
    int GetCtrlCount(SERVICE_TYPE type) const;
    /// The node at a path such as "Repair/repair_1"; empty when there is none.
    Ref<Node> GetWorkSpace(std::string_view spaceName) const { return GetNode().Find(spaceName); }

    // Each is empty when its node is missing or inactive.
    Ref<CarStopCtrl> carStopCtrl;
    Ref<CarRepairCtrl> repairCtrl;
    Ref<CarWashCtrl> washCtrl;
    Ref<CarPaintCtrl> paintCtrl;
    Ref<CarPerformanceCtrl> performanceCtrl;
    Ref<CarshowCtrl> carshowCtrl;
    Ref<GasStationCtrl> gasStationCtrl;
    Ref<CanteenCtrl> canteenCtrl;
    Ref<BillBoardCtrl> billBoardCtrl;
    Ref<OperationCenterCtrl> operationCenterCtrl;
    Ref<PartsCtrl> partsCtrl;
    Ref<MarketCtrl> marketCtrl;
    Ref<UsedCarRoom> usedCarmarketCarroom;
    Ref<Node> usedCarMarketPos;

private:
    void OnCreate() override;
    void InitWorkSpace();
    template <class Controller>
    Ref<Controller> Attach(std::string_view path);
    void CopyParkedCars() const;

    void TouchBegin();
    void TouchEnd();

    // The last press
    Ref<Node> clickTs;
    Vec2 pointPos{0};
};

}  // namespace game
