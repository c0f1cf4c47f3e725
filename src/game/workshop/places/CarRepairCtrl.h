#pragma once

#include "game/workshop/places/BayCtrl.h"

namespace engine {
class Animator;
}

namespace game {

/// The payload of "REPAIR_ELEVATOR_STATE".
struct ElevatorData {
    bool isUp = false;
    int index = 0;
    Action call;
};

/// The repair bays. A car stands on its bay's lift, and leaves only when that is down again.
class CarRepairCtrl : public BayCtrl {
public:
    CarRepairCtrl() : BayCtrl(SERVICE_TYPE::REPAIR) {}

    void StartJob(CarCtrl& car) override;
    /// Each star has a lift of its own, so a car that is being served changes over.
    void SetScene(int index) override;
    using BayCtrl::SetScene;

    /// Each replaces the place's last request. `call` runs once the lift is there.
    void Up(int index, Action call = {}) { MoveLift(index, true, std::move(call)); }
    void Down(int index, Action call = {}) { MoveLift(index, false, std::move(call)); }

private:
    struct Lift {
        Ref<Animator> animator;
        Ref<Node> platform;
        Ref<CarCtrl> car;  ///< The last that parked here.
        Vec3 parkedAt{0};  ///< Where it stands with the lift down.
        bool isUp = false;
        TaskHandle travel;
    };

    void OnCreate() override;
    void OnRepairWorkComplete(int index);
    void SetEleatorState(const ElevatorData& data) { MoveLift(data.index, data.isUp, data.call); }
    void MoveLift(int index, bool isUp, Action call);

    std::map<int, Lift> lifts;  ///< By place.
};

}  // namespace game
