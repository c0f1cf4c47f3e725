#pragma once

#include "game/workshop/cars/CarBase.h"
#include "game/workshop/places/PlaceKind.h"

namespace game {

/// A customer's car. It drives where `CarMgr` sends it, reserves and frees the places on its way, and
/// raises an event, with itself as the payload, wherever it arrives.
class CarCtrl : public CarBase {
public:
    // Driving
    /// Any trip. It reserves and frees nothing.
    void Move(const PathData& pathData);
    void MoveToWaitStop();
    /// These two reserve the place.
    void MoveToStop(int index);
    void MoveToBay(SERVICE_TYPE type, int index);
    /// Through the checkout to the road, and there back to the pool.
    void MoveOut();
    /// It stands at the gate, and drives off if no stop takes it in time.
    void WaitAtGate();
    /// Onto a lift; an empty handle takes it off again.
    void SetParent(Ref<Node> platform);
    /// Where it stands or is heading; of kind `NONE` on the road.
    PlaceAddress Place() const;

    // Services
    /// The test is over: it gets its icons, and waits.
    void SetService();
    void WaitForService();
    void HideServiceType();
    /// Marks the service that is being worked on as done or refused.
    void ServiceResult(bool isDone);
    /// Null when none is left.
    std::shared_ptr<ServiceData> GetFirstService() const;
    void RemoveFirstService();
    /// The finished ones included.
    const ServiceList& AllServices() const;
    /// Goes on from a save, in `currentPlace`.
    void ResetService(const ServiceList& saved);

    /// A car that waits too long for a worker leaves unserved.
    void SetWaiting(bool waiting);
    bool IsWaiting() const { return isWaiting; }

    Ref<Node> currentPlace;
    bool isPerfect = true;     ///< Nothing was refused, and it has not given up.
    int leaveRepairCount = 0;  ///< It leaves a lift after two events: the worker's and the lift's.

private:
    void OnCreate() override;
    void TriggerEnter(BoxCollider& other);
    void Park();
    void DriveOff(std::vector<Ref<Node>> paths);
    void GiveUpAtGate();
    void Raise(const Event<Ref<CarCtrl>>& event);

    Ref<Node> parent;  ///< When it is on no lift.
    bool isWaiting = false;
    TaskHandle patience;
};

}  // namespace game
