#pragma once

#include "game/framework/events/Event.h"
#include "game/workshop/cars/BaseCar.h"
#include "game/workshop/records/ServiceData.h"

namespace game {

class ServiceTypeUI;
class WorkProgressUI;

/// A car on the road in front of the workshop: passing on a lane, or a customer of the gas station or
/// the canteen. Its road life (the lanes, the wait points, the queue) is defined here; what a customer
/// orders, and how it enters a place, is served and leaves, is defined beside the gas station and the
/// canteen (roadside/CarNPCService.cpp).
class CarNPCCtrl : public BaseCar {
public:
    static constexpr int kPassingLanes = 2;
    /// `Init`'s kind of the used-car trade's passing car, from "left_start" to "right_end".
    static constexpr int kThroughTraffic = 3;

    // The road
    /// The nose that stops it behind the car in front, and the body that stops the car behind.
    void ChangeCollsion(bool state);
    /// A passing car of lane 1 or 2, or through traffic (`kThroughTraffic`); back to the pool at the end.
    void Init(int type);
    /// Along the joined paths from the first point of the first, then `call`.
    void Move(const std::vector<Ref<Node>>& paths, Action call, bool isReverse = false);
    void ChangeSpeed(float value);
    /// A customer to its business's wait point, where it raises its arrival with itself.
    void MoveToCannteenWaitPoint();
    void MoveToGasStationWaitPoint();
    /// Back to the pool: the marks, its icons and its bar go back too, and the traffic forgets it.
    void OnRecovery() override;

    // Serving
    /// What the customer orders, from `carType`.
    void SetServiceType();
    /// Drives into place `index`, which it takes at once, and is served there.
    void MoveToGasStation(int index);
    void MoveToCanteen(int index);
    /// At its place after a restart: the saved services, at once.
    void ResetService(const ServiceList& saved, WORK_SPACE type);
    void SetServiece(SERVICE_TYPE type);
    void DoTask();
    void ServiceResult(bool isDone);
    std::shared_ptr<ServiceData> GetFirstService() const;
    void RemoveFirstService();
    void HideServiceType();
    /// The number after the last "_" of a place's name, less 1.
    static int GetCurPlaceIndex(std::string_view name);
    /// Leaves place `index`, frees it, and goes back to the pool at the end of the road.
    void MoveOutGasStation(int index);
    void MoveOutCanteen(int index);

    Ref<Node> currentPlace;  ///< The place it holds.
    bool isWaiting = false;  ///< At its business's wait point, for a place.
    ServiceList serviceDatas;
    Ref<ServiceTypeUI> serviceTypeUI;
    SERVICE_TYPE carType = SERVICE_TYPE::NONE;  ///< Canteen or Gastation for a customer.
    Ref<WorkProgressUI> doWorkerProgressUI;

protected:
    void OnCreate() override;

private:
    void ToWaitPoint(std::string_view waitPath, const Event<Ref<CarNPCCtrl>>& arrived);
};

}  // namespace game
