#pragma once

#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "game/framework/core/Singleton.h"

namespace game {

class CarNPCCtrl;
class WorkSpaceBase;
enum class SERVICE_TYPE;
struct UpdateMoneyData;

/// The road in front of the workshop. Every 2 to 6 s it sends a batch: a car on each passing lane, a
/// customer of the canteen and of the gas station while they have a built place and room in their queue,
/// and the used-car trade's passing car while neither business can take more. Customers queue at their
/// business's wait point and go into the lowest free place as soon as there is one.
class CarNPCMgr : public Component, public SceneSingleton<CarNPCMgr> {
public:
    /// Customers of one business on their way to its wait point or waiting there.
    static constexpr int kMostWaiting = 5;
    static constexpr Seconds kShortestGap = 2;
    static constexpr Seconds kLongestGap = 6;
    static constexpr std::uint64_t kChanceSeed = 0x726f6164;

    /// Queues one batch on `SpecialCarMgr`.
    void CreateCarNpc();
    void CreateSupplyCar();
    void CreateNpc();
    /// The lowest place that is built and free; -1 when there is none.
    int GetCanteenIndex() const;
    int GetGasIndex() const;
    void RemoveCar(const CarNPCCtrl& car);

    // The used-car chat tutorial: no lane-1 cars while it runs
    void OnUsedcarChatGuide();
    void OnUsedcarChatGuideComp() { isUsedcarChatGuide = false; }

    /// Lane-1 cars on the road.
    const std::vector<Ref<CarNPCCtrl>>& PassingCars() const { return carNPCCtrls; }
    /// Customers not yet sent into a place, oldest first.
    const std::vector<Ref<CarNPCCtrl>>& WaitingCars(SERVICE_TYPE business) const;
    /// Customers created and not yet sent into a place.
    int WaitingCount(SERVICE_TYPE business) const;

private:
    /// One business's side of the road.
    struct Queue {
        std::vector<Ref<CarNPCCtrl>>& cars;
        int& count;
    };

    void OnCreate() override;
    void OnDispose() override;
    void Tick() override;
    void AddEvent();

    void CreateBatch();
    /// Any model of the catalogue.
    const std::string& AnyModel();
    CarNPCCtrl& TakeCar();
    bool IsFull(SERVICE_TYPE business) const;
    bool HasBuiltPlace(SERVICE_TYPE business) const;
    static Ref<WorkSpaceBase> Places(SERVICE_TYPE business);
    Queue QueueOf(SERVICE_TYPE business);
    int FreePlace(SERVICE_TYPE business) const;
    /// Into place `index`, out of the queue.
    void SendIn(SERVICE_TYPE business, const Ref<CarNPCCtrl>& car, int index);

    void OnCarArrivedWait_Canteen(Ref<CarNPCCtrl> car);
    void OnCarArriveWait_GasStattion(Ref<CarNPCCtrl> car);
    void OnArrivedWait(SERVICE_TYPE business, const Ref<CarNPCCtrl>& car);
    void OnNewCanteen(int index);
    void OnNewGasStation(int index);
    void OnNewPlace(SERVICE_TYPE business, int index);
    void OnCanteenComplete(Ref<CarNPCCtrl> car);
    void OnGasStationComplete(Ref<CarNPCCtrl> car);
    void UpdateMoney(UpdateMoneyData paid);

    std::vector<Ref<CarNPCCtrl>> carNPCCtrls;
    bool isUsedcarChatGuide = false;
    Seconds dt = 0;
    std::vector<Ref<CarNPCCtrl>> canteenCtrls;
    std::vector<Ref<CarNPCCtrl>> gasCtrls;
    int waitCanteenCarCount = 0;
    int waitGasCarCount = 0;
    /// The road's own chance, so that the traffic leaves the workshop's draws as they are.
    RandomSource chance{kChanceSeed};
};

}  // namespace game
