#pragma once

#include "game/data/GameTypes.h"
#include "game/tutorial/overlay/GuideCtrl.h"

namespace game {

class CarCtrl;
class WorkerCtrl;
class WorkShop_UICtrl;

/// The opening tutorial: the hosts meet, and the player sees one car through its test, repair and wash.
/// Until it ends nothing in the workshop acts by itself, so the script moves the car and the workers.
class StartGameGuide : public GuideCtrl {
private:
    void OnCreate() override;
    /// Starts the game proper.
    void Done() override;

    // The steps, in order
    Task TourTheWorkshop();
    Task WelcomeTheCar();
    Task DriveToTheStop();
    Task Inspect();
    Task DriveToTheRepairBay();
    Task PointAtPlace(std::string path, bool moveCamera);
    Task LearnTheRepair();
    Task Repair();
    Task BuildTheWashBay();
    Task DriveToTheWashBay();
    Task WashAndCollect();
    Task SeeTheCarOff();

    void CreateCar();
    /// The camera goes along.
    Task Drive(std::string path, Ref<Node> place);
    Task CallWorker(SERVICE_TYPE bay);
    /// The car's first service.
    Task DoJob(SERVICE_TYPE bay);
    void SendCarAway();

    Ref<CarCtrl> car;
    Ref<WorkShop_UICtrl> repairUI;
};

}  // namespace game
