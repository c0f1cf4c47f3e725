#pragma once

#include <deque>

#include "engine/scene/Component.h"
#include "game/data/GameTypes.h"

namespace game {

class CarCtrl;

/// Sends customers down the road, and tells each where to go next: into a free stop, to a free bay, into
/// the queue for one, or out.
class CarMgr : public Component {
public:
    /// The least time between two cars: shorter with a better billboard, longer at night.
    Seconds Interval();
    /// Asks for a car. With five on their way the request is only counted.
    void CreateCar();
    /// Takes a car out of every queue.
    void OnCarLeave(const CarCtrl& car);

private:
    void OnCreate() override;
    void Tick() override;
    Task OpenRoad();
    void RequestAfter(Seconds& timer, Seconds gap);

    // From the road to a stop
    void OnCarArrivedWait(CarCtrl& car);
    void OnNewCarstop(int index);
    void OnCarGaveUp();
    void LetIn(CarCtrl& car, int index);

    // From place to place
    void SendOn(CarCtrl& car);
    void CarLeaveRepair(CarCtrl& car);
    void OnBayFree(SERVICE_TYPE type, int index);

    bool isStart = false;
    Seconds elapse = 0;       ///< Since the last request.
    Seconds interval = 0;     ///< 0 until it is next needed.
    Seconds waitTime = 0;     ///< Beyond the interval, while catching up.
    Seconds nowTime = 10000;  ///< Beyond the interval otherwise; the first car need not wait for it.
    int waitStopCount = 0;    ///< Requests whose car has neither got a stop nor given up.
    int realCount = 0;        ///< Those of them that have a car.
    Ref<CarCtrl> waitStopCar;
    std::map<SERVICE_TYPE, std::deque<Ref<CarCtrl>>> waitLists;  ///< For a bay of each kind.
};

}  // namespace game
