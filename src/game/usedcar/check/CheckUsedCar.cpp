/*
 * Runs the stage on which three candidate cars stand, are looked at, inspected and exchanged.
 * OnBegin builds the candidates from the card rows of the entered car, puts a model on each spot
 * and opens the window, which then drives the stage through its public methods. currentIndex names
 * the spot looked at, or kOverview for none. Inspection and exchange share the busy handle, so
 * only one of them runs at a time. The camera is steered by moving its target, which it follows at
 * a fixed offset.
 */
#include "game/usedcar/check/CheckUsedCar.h"

#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/data/GameDataMgr.h"
#include "game/data/tables/CarTables.h"
#include "game/data/tables/UsedCarTables.h"
#include "game/framework/pool/GamePool.h"
#include "game/framework/scene/GameMgr.h"
#include "game/framework/windows/UIMgr.h"
#include "game/usedcar/check/CheckUsedCarUI_UICtrl.h"

namespace game {

namespace {

constexpr Seconds kCameraMove = 0.1f;
constexpr Seconds kMachineRuns = 2;
constexpr Seconds kDrive = 1;
constexpr Seconds kBatchPause = 0.5f;
constexpr float kDrawnBackFieldOfView = 75;
const Vec3 kFacingTheCamera{0, 180, 0};

/// The tap area that car models carry for the orders of the town; here the spots take the taps.
constexpr std::string_view kCarTapArea = "CarOnClick";

}  // namespace

void CheckUsedCar::OnCreate() {
    // A second stage in the scene removes itself before it binds anything.
    if (!BecomeInstance()) return GetNode().Destroy();
    const Node& stage = GetNode();
    for (int i = 0; i < kSpots; ++i) {
        const auto spot = static_cast<std::size_t>(i);
        const std::string n = std::to_string(i + 1);
        park[spot] = stage.At("Parks/Park_" + n);
        startPos[spot] = stage.At("StartPos/StartPos_" + n);
        follow[spot] = stage.At("Follow/Follow_" + n);
        checkMachine[spot] = stage.At("CheckMachines/CheckMachine_" + n);
        showMoney[spot] = stage.At("ShowMoney/ShowMoney_" + n);
    }
    cameraTarget = stage.At("CameraTarget");
    virtualCamera = stage.At<Camera>("CheckCamera");
    // Measured once from the scene's own layout. LateTick adds it to the target each time, so
    // placing the camera in the scene decides the viewing distance.
    cameraOffset = virtualCamera->GetNode().Position() - cameraTarget->Position();
}

void CheckUsedCar::OnBegin() {
    // Kept before anything moves the target, because Reset returns to this point.
    startViewPos = cameraTarget->Position();
    if (!InitRecycleCarData()) {
        // A car without its three cards cannot be checked: back to the workshop rather than stand here.
        GameMgr::Instance().EnterRepair({this, [this] { GetNode().Destroy(); }});
        return;
    }
    Init();
    ui = UIMgr::Instance().ShowUIViewNew<CheckUsedCarUI_UICtrl>("CheckUsedCarUI");
    ui->Init(*this);
}

void CheckUsedCar::Init() {
    for (int i = 0; i < kSpots; ++i) {
        const Node& spot = *park[static_cast<std::size_t>(i)];
        // Slot i of cars, park and recycleCarDatas belong together, so one index serves all of
        // them.
        cars[static_cast<std::size_t>(i)] = GetCar(i, spot);
    }
    currentIndex = kOverview;
}

bool CheckUsedCar::InitRecycleCarData() {
    // The scene is entered with the catalogue id, which the card rows name; the market keeps the row.
    const int carId = GameDataMgr::Instance().usedCarBuyData.carIndex;
    // Rebuilding drops the earlier candidates with their isCheck marks, so references into the
    // vector must not be held across this call.
    recycleCarDatas.clear();
    for (const TaskCardInfoConfig* row : GameConfigDataBase::GetConfigDatas<TaskCardInfoConfig>()) {
        if (row->TaskId != std::to_string(carId)) continue;
        // Card rows carry the catalogue id, while the candidate takes a position counted from
        // zero: id 12 becomes 11, the slot GetCar and CarName read in autoGuideConfigs.
        RecycleCarData& candidate = recycleCarDatas.emplace_back(carId - 1);
        candidate.star = std::stoi(row->Star);
        candidate.config = row;
    }
    return recycleCarDatas.size() == kSpots;
}

Node& CheckUsedCar::GetCar(int index, const Node& at) {
    const RecycleCarData& candidate = recycleCarDatas.at(static_cast<std::size_t>(index));
    const AutoGuideConfig& model =
        *GameDataMgr::Instance().autoGuideConfigs.at(static_cast<std::size_t>(candidate.data->carIndex));
    Node& car = GamePool::Instance().GetCar(model.ModelName);
    car.SetPosition(at.Position());
    car.SetEuler(kFacingTheCamera);
    // A car fresh from its template has none yet.
    if (const Ref<Node> tapArea = car.Find(kCarTapArea)) tapArea->SetActive(false);
    return car;
}

std::string CheckUsedCar::CarName(int index) const {
    const RecycleCarData& candidate = recycleCarDatas.at(static_cast<std::size_t>(index));
    return GameDataMgr::Instance()
        .autoGuideConfigs.at(static_cast<std::size_t>(candidate.data->carIndex))
        ->Name;
}

void CheckUsedCar::LateTick() {
    virtualCamera->GetNode().SetPosition(cameraTarget->Position() + cameraOffset);
}

void CheckUsedCar::MoveCameraTarget(const Node& to) {
    // A running move is stopped first, or two tweens would pull the target towards different spots
    // when the player switches quickly.
    Tween::KillAll(*cameraTarget);
    TweenPosition(*cameraTarget, to.Position(), kCameraMove);
}

void CheckUsedCar::LookTarget(int index) {
    // Set before the window is told, because ShowMoneyDoScale reads CurrentIndex to decide which
    // price stays.
    currentIndex = index;
    MoveCameraTarget(*follow.at(static_cast<std::size_t>(index)));
    ui->OnLookTarget(index);
    ui->ShowMoneyDoScale(true);
}

void CheckUsedCar::ChangeLook(bool isLeft) {
    // Steps outside the spots are ignored: left from 0 gives -1 and right from 2 gives 3, and both
    // keep the present view.
    const int next = currentIndex + (isLeft ? -1 : 1);
    if (next >= 0 && next < kSpots) LookTarget(next);
}

void CheckUsedCar::Reset() {
    Tween::KillAll(*cameraTarget);
    TweenPosition(*cameraTarget, startViewPos, kCameraMove);
    currentIndex = kOverview;
    ui->ShowMoneyDoScale(false);
}

TaskHandle CheckUsedCar::Check() {
    // A call during a running sequence starts nothing and returns the handle of that sequence.
    if (!busy.IsRunning()) busy = StartTask(DoCheck());
    return busy;
}

Task CheckUsedCar::DoCheck() {
    // Needs a spot looked at: with kOverview the cast index is out of range and at() throws. The
    // mark is set at the start, so it already counts when the window lays out its buttons
    // afterwards.
    CurrentCarData().isCheck = true;
    Camera& camera = *virtualCamera;
    // One degree a frame: from 60 to 75 takes 15 frames.
    while (camera.fieldOfView < kDrawnBackFieldOfView) {
        camera.fieldOfView += 1;
        co_await NextFrame();
    }
    Node& machine = *checkMachine.at(static_cast<std::size_t>(currentIndex));
    machine.SetActive(true);
    co_await Wait(kMachineRuns);
    machine.SetActive(false);
    while (camera.fieldOfView > kRestFieldOfView) {
        camera.fieldOfView -= 1;
        co_await NextFrame();
    }
    // Whole steps can overshoot: a start at 60.5 would come down to 59.5, so the exact rest value
    // is restored.
    camera.fieldOfView = kRestFieldOfView;
}

void CheckUsedCar::ChangeCar() {
    if (!busy.IsRunning()) busy = StartTask(IE_ChangeCar());
}

Task CheckUsedCar::IE_ChangeCar() {
    Reset();
    co_await Wait(kBatchPause);
    InitRecycleCarData();  // the same rows as before, so three again
    // Zeroed before the cars leave; each arrival adds one, and the loop below waits for all three.
    carsStanding = 0;
    for (int i = 0; i < kSpots; ++i) {
        const auto spot = static_cast<std::size_t>(i);
        Node& leaving = *cars[spot];
        // Each spot runs its own chain: the old car drives out, goes back to the pool, and only
        // then a new one is fetched at the start position and drives in.
        TweenPosition(leaving, startPos[spot]->Position(), kDrive)
            .SetEase(Ease::Linear)
            .OnComplete({this, [this, i, spot] {
                             GamePool::Instance().RecoveryObj(cars[spot]);
                             Node& arriving = GetCar(i, *startPos[spot]);
                             cars[spot] = arriving;
                             TweenPosition(arriving, park[spot]->Position(), kDrive)
                                 .SetEase(Ease::OutQuad)
                                 .OnComplete({this, [this] { ++carsStanding; }});
                         }});
    }
    while (carsStanding < kSpots) co_await NextFrame();
    co_await Wait(kBatchPause);
    ui->OnChangeComplete();
}

void CheckUsedCar::OnDispose() {
    // Existing() may give nothing, so the pool is tested before the cars are handed back.
    const Ref<GamePool> pool = GamePool::Existing();
    for (const Ref<Node>& car : cars) {
        if (pool && car) pool->RecoveryObj(car);
    }
}

}  // namespace game
