#pragma once

#include "game/workshop/places/WorkSpaceBase.h"

namespace game {

class UnlockSpace_UICtrl;

/// The bays of one kind, each with a worker of its own.
class BayCtrl : public WorkSpaceBase {
public:
    using WorkSpaceBase::WorkSpaceBase;

    void StartJob(CarCtrl& car) override;
    void OnUnlock() override;
    /// Opens the offer for the next bay whatever the player's level, for a tutorial.
    UnlockSpace_UICtrl& GuideUnlockPaint() const;

protected:
    void OnCreate() override;

private:
    void SetWorker(int index) override { Employ(index); }
    void UpdateScene(const UpdateSceneData& data) override;
};

class CarPaintCtrl : public BayCtrl {
public:
    CarPaintCtrl() : BayCtrl(SERVICE_TYPE::PAINT) {}
};

class CarPerformanceCtrl : public BayCtrl {
public:
    CarPerformanceCtrl() : BayCtrl(SERVICE_TYPE::PERFORMANCE) {}
};

}  // namespace game
