#pragma once

#include "engine/scene/Node.h"
#include "game/workshop/places/PlaceKind.h"
#include "game/workshop/records/WorkSpaceData.h"

namespace game {

class CarCtrl;
class WorkerCtrl;

/// All places of one kind: which are built, which is next, how they look, and which car holds which.
/// Places are built strictly in order, and every index here counts from 0.
class WorkSpaceBase : public Component {
public:
    explicit WorkSpaceBase(SERVICE_TYPE type) : TYPE(type) {}

    const PlaceKind& Kind() const { return PlaceKind::Of(TYPE); }
    /// Built stops or bays; 0 for a business.
    int UnlockCount() const;
    /// The build marker of a place; empty past the last.
    Ref<Node> GetSpaceGo(int index) const;

    // Cars
    void SetUsed(int index, const CarCtrl& car);
    /// Calls the next waiting car, unless the worker's pocket is full.
    void SetNotUsed(int index);
    /// The car leaves the record now, so that no save holds it twice, but the place stays reserved.
    void SetNotUsedAfter(int index, Seconds delay);
    /// The worker's pocket has been emptied.
    void ContinueWork(int index);
    /// The first place that is free and whose worker has room for money; -1 when there is none.
    int FirstUsablePlace() const;

    // Workers
    virtual void StartJob(CarCtrl& /*car*/) {}
    virtual void OnWorkerFree(WorkerCtrl& /*worker*/) {}
    /// The machinery of a place, while its worker works.
    virtual void PlaySceneAnim(int /*index*/) {}
    virtual void StopSceneAnim(int /*index*/) {}
    /// How many of the place's machines its worker's skill stands for.
    int GetWorkShopItem(int index) const;

    // Building
    /// The tap on an unbuilt stop or bay: the countdown, the level needed, or the offer.
    void UnlockParking(WORK_SPACE space);
    /// The same for a pump or a canteen seat.
    void UnlockOtherParking(WORK_SPACE space, int index);
    /// Starts or resumes the construction of the next place. One without any time left opens at once.
    void CreateUnLockCD();
    /// Opens the next place. An override calls this first and then adds the place to its record.
    virtual void OnUnlock();
    virtual void UnlockSpace();
    void AddWorker();
    void PlayUnlockAnim(int index);

    // Looks
    virtual void SetScene();
    /// Shows a built place with the stars that it has now.
    virtual void SetScene(int index);
    /// Shows the built places and two more, and the level that the next one needs.
    void CheckShow();
    /// Shows a place's build marker, and every place.
    void ShowAdd(int index);
    Ref<Node> LockGo(int index) const;
    /// A place without a built look of its own gets a copy of the first place's.
    Node& UnlockGo(int index) const;

    const SERVICE_TYPE TYPE;
    // By place
    std::vector<Ref<Node>> parkingGo;
    std::vector<Ref<Node>> spaceAddGo;
    std::vector<WorkSpaceData> spaceDatas;
    std::vector<Ref<WorkerCtrl>> workerCtrls;  ///< By place too, except for the testers.
    Ref<Node> sceneTs;                         ///< Its children are the places' looks in the map.
    Ref<Node> effectObj;                       ///< The dust of a running construction.

protected:
    /// An override of either calls this one first.
    void OnCreate() override;
    void OnBegin() override;

    /// Finds the stops or bays, and staffs the built ones.
    void InitScene();
    /// Puts back the cars that stood here at the last save.
    void SetLastCar();
    /// A new worker at the start of its patrol.
    WorkerCtrl& Employ(int index);
    virtual void SetWorker(int /*index*/) {}
    virtual void UpdateScene(const UpdateSceneData& data);
    /// For a countdown that was running when the game was left.
    virtual void ResumeConstruction() { CreateUnLockCD(); }
    /// Half a second after `OnUnlock`: the new place appears and calls its first car.
    virtual void DoUnlockAnim();
    bool IsFullyBuilt() const { return UnlockCount() >= std::ssize(spaceDatas); }
    /// Tells the cars that a place can take one.
    void DispatchEvent(int index) const;

private:
    bool WorkerHasRoom(int index) const;
    int LevelForNextPlace() const;
    void ShowConstruction(int seconds);
};

}  // namespace game
