/*
 * Arranges the workshop's places and parked cars, relaunches so that the changes take effect, and
 * looks up the cars, workers and items that result. Build and Park edit the data in memory; Reopen
 * or ReopenWithoutTraffic has to follow, as a launch without saving drops those edits.
 */
#include "game/support/WorkshopTest.h"

#include "engine/scene/Scene.h"
#include "game/business/visitors/CarshowBarcounter.h"
#include "game/business/visitors/VisitorMgr.h"
#include "game/framework/events/EventMgr.h"
#include "game/framework/scene/GameMgr.h"
#include "game/workshop/cars/CarMgr.h"
#include "game/workshop/places/WorkSpaceMgr.h"

namespace game {

void WorkshopTest::Build(SERVICE_TYPE type, int count) {
    WorkshopData& workshop = *Data().workshopData;
    if (type == TEST) workshop.unlockCarStopIndex = count;
    while (workshop.GetUnlockCount(type) < count) workshop.AddWorker(type);
}

void WorkshopTest::BuildEverything() {
    for (const SERVICE_TYPE type : {TEST, REPAIR, PAINT, PERFORMANCE, WASH}) {
        Build(type, WorkSpaceMgr::Instance().GetCtrlCount(type));
    }
}

void WorkshopTest::Park(SERVICE_TYPE type, int index, const std::vector<ServiceData>& services) {
    // An index without a place throws. The services are copied below, so a caller may reuse its
    // list.
    WorkSpaceData& place = Places(type).spaceDatas.at(index);
    place.isUsed = true;
    place.targetCarName = Data().allCarModelNames.front();
    place.serviceDatas.clear();
    for (const ServiceData& service : services)
        place.serviceDatas.push_back(std::make_shared<ServiceData>(service));
}

void WorkshopTest::Reopen() {
    Data().SaveGame();
    // The save needs this frame to be committed before the launch restarts the game.
    Step();
    Launch();
}

void WorkshopTest::ReopenWithoutTraffic() {
    Data().SaveGame();
    Step();
    LaunchWithoutTraffic();
}

void WorkshopTest::LaunchWithoutTraffic() {
    BeginLaunch();
    // Stops in the first frame that has a GameMgr, so the traffic is switched off before it can
    // send a car.
    ASSERT_TRUE(RunUntil([this] {
        MountOwnTables();
        return static_cast<bool>(GameMgr::Existing());
    }));
    GameMgr::Instance().carMgr->SetEnabled(false);
    // Nor any visitor, and the hall's staff keep quiet: their bubbles are the workers' kind.
    if (const Ref<VisitorMgr> visitors = VisitorMgr::Existing()) visitors->SetEnabled(false);
    for (const Ref<CarshowBarcounter>& staff : Scene::Current().Top().GetAllInChildren<CarshowBarcounter>()) {
        staff->SetEnabled(false);
    }
}

WorkSpaceBase& WorkshopTest::Places(SERVICE_TYPE type) {
    return *WorkSpaceMgr::Instance().GetCtrl(type);
}

std::vector<Ref<CarCtrl>> WorkshopTest::Cars() {
    return Scene::Current().Top().GetAllInChildren<CarCtrl>();
}

Ref<CarCtrl> WorkshopTest::CarAt(SERVICE_TYPE type, int index) {
    for (const Ref<CarCtrl>& car : Cars()) {
        if (car->currentPlace == Places(type).parkingGo.at(index)) return car;
    }
    return nullptr;
}

int WorkshopTest::ItemsShown(std::string_view name) {
    int count = 0;
    for (const Ref<Node>& layer : {Windows().UIItemContent, Windows().UIItemContent_3D}) {
        // Pooled items stay in the layer under their name when put away, so only active ones
        // count.
        for (const Ref<Node>& item : layer->Children()) count += item->name == name && item->IsActive();
    }
    return count;
}

bool WorkshopTest::RunUntilHeard(std::string_view event, Seconds limit) {
    // Earlier events do not satisfy the wait; only one heard from now on does. ListenTo must have
    // been called for it since the last launch.
    const auto before = std::ranges::count(heard, event);
    return RunUntil([&] { return std::ranges::count(heard, event) > before; }, limit);
}

}  // namespace game
