#pragma once

#include "game/data/GameConfig.h"
#include "game/framework/motion/RoleBase.h"
#include "game/workshop/records/WorkerData.h"
#include "game/workshop/workers/WorkerAnimCtrl.h"

namespace game {

class CarCtrl;
class WorkerDialog;
class WorkProgressUI;
class WorkSpaceBase;
class WorkSpaceMoney;

/// A tester, or the worker of one bay. It patrols until it is given a car, serves that behind a
/// progress bar, and keeps what it earns in its pocket. With a full pocket it is given no more cars.
class WorkerCtrl : public RoleBase {
public:
    /// `index` is the bay's, or the tester's own.
    void Init(SERVICE_TYPE type, int index, WorkSpaceBase& space);
    /// The word for its kind of place, such as "repair" or "stop".
    std::string_view CurrentPlace() const;
    /// Empty for a tester.
    Ref<WorkSpaceBase> CurrentWorkSpace() const;

    // Jobs
    /// Does each of the car's services that are of its kind, and then sends the car on.
    void Serve(CarCtrl& car);
    void DoTestWork(CarCtrl& car);
    /// Tool, clip, lift, machinery and the car's effect for the first service of `targetCar`.
    void PlayWorkAnim(int index);
    /// Ends them and puts the tool away. An index of -1 is its own place.
    void GuideStopWorkAnim(int index);
    void SetProp(std::string_view propName);

    // Walking
    void Patrol();
    void PatrolAfter(Seconds delay);
    /// A tester steps aside, and patrols a second later.
    void StartPatrol();
    /// Ends whatever walk is under way, and every patrol that is due.
    void StopPatrol();
    /// Straight, at its own speed or at `speed`.
    void MoveTo(Vec3 target, Action call);
    void MoveTo(Vec3 target, Action call, float speed);
    /// Along a curve, bent towards the first child of `path`, to its second.
    void BezierMove(const Node& path, Action call, bool revert = false, Seconds delay = 0);
    /// Its own speed is a stroll unless it is busy.
    void StartMove(const std::vector<Ref<Node>>& pathGo, Action call, bool isReverse = false,
                   float speed = kOwnSpeed) override;
    Tween FaceCar();
    /// Where a tester steps after a test, apart from any other of the place who waits at the same spot.
    Vec3 WaitPoint() const;

    // The pocket
    std::int64_t CurrentGold() const { return workerData->currentMoney; }
    std::int64_t MaxGold() const;
    bool CanDoWork() const { return IsTester() || CurrentGold() < MaxGold(); }
    /// All of it, even beyond the capacity (`ServiceCheckout::FillPocket`), then shows it.
    void AddMoney(std::int64_t money);
    /// After money went into the pocket: refreshes its bubble, and tells of a full pocket.
    void ShowPocket();
    /// The player has taken the pocket: empties it, and calls the next car.
    void OnGetMoney();

    SERVICE_TYPE currentType = SERVICE_TYPE::NONE;
    int placeIndex = 0;  ///< For a tester, the stop that it served last.
    std::shared_ptr<WorkerData> workerData;
    Ref<WorkSpaceBase> workSpace;
    Ref<CarCtrl> targetCar;
    bool isBusy = false;                ///< A tester stays busy until it patrols again.
    std::vector<Ref<Node>> workPath;    ///< From the first patrol point to the car; bays only.
    std::vector<Ref<Node>> patrolPath;  ///< One path of two points.
    Ref<Node> prop;
    Ref<WorkerAnimCtrl> animCtrl;
    Ref<WorkSpaceMoney> workSpaceMoney;

private:
    /// The spot by its stop where a tester waits, and a step further from the car.
    Vec3 WaitSpot() const;
    Vec3 WaitStep() const;
    void OnCreate() override;
    bool IsTester() const { return currentType == SERVICE_TYPE::TEST; }

    // A bay job, in order
    void OnReachedCar();
    void DoWork();
    Task IE_PlayWorkAnim(int index);
    void OnServiceEnd();
    void OnRepairDone();
    Task ServiceComplete(Ref<CarCtrl> car);
    void OnBackHome();
    void StopWorkAnim(int index);
    void PutPropAway();

    // A test, in order
    void BeginTest();
    void OnTestDone();
    void OnSteppedAside();

    float BusySpeed() const;

    void InitCapacity();
    void SetCurrentGold(std::int64_t amount);
    void OnMoneyFull();

    TaskHandle nextPatrol;
    bool isPatrolBack = false;
    int serviceCount = 0;  ///< Still to do on `targetCar`.
    Ref<WorkProgressUI> repairProgressUI;
    WorkerMoneyCapacity moneyCapacity;
    Ref<WorkerDialog> workerDialog;
};

}  // namespace game
