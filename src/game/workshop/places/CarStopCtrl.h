#pragma once

#include <deque>

#include "game/workshop/places/WorkSpaceBase.h"

namespace game {

/// The test stops. One or two testers serve them all, in the order in which the cars arrived.
class CarStopCtrl : public WorkSpaceBase {
public:
    CarStopCtrl() : WorkSpaceBase(SERVICE_TYPE::TEST) {}

    /// Adds tester 0 or 1, who at once takes a waiting car. Does nothing when he is there already.
    void SetStopWorker(int index);
    bool HasTwoWorker() const;

    void StartJob(CarCtrl& car) override;
    void OnWorkerFree(WorkerCtrl& tester) override { TakeWaitingCar(tester); }
    void OnUnlock() override;
    void SetScene(int index) override;
    using WorkSpaceBase::SetScene;

private:
    void OnCreate() override;
    void DoUnlockAnim() override;
    void OnWorkerTestComplete(WorkerCtrl& tester);
    /// False when none waits.
    bool TakeWaitingCar(WorkerCtrl& tester);

    std::deque<Ref<CarCtrl>> carCtrls;  ///< Parked and waiting for a tester.
};

}  // namespace game
