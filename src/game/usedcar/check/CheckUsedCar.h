#pragma once

#include <array>

#include "engine/scene/Node.h"
#include "game/framework/core/Singleton.h"
#include "game/usedcar/market/AutomarketData.h"

namespace engine {
class Camera;
}

namespace game {

class CheckUsedCarUI_UICtrl;

/// The stage of the check scene: three candidate cars on their spots, an inspection machine at each,
/// and a camera that looks over them or at one. Its window is `CheckUsedCarUI_UICtrl`.
class CheckUsedCar : public Component, public SceneSingleton<CheckUsedCar> {
public:
    static constexpr int kSpots = 3;
    static constexpr int kOverview = -1;
    static constexpr float kRestFieldOfView = 60;

    // Looking
    /// Turns the camera to spot `index`.
    void LookTarget(int index);
    /// The spot to the left or the right of the one looked at, if there is one.
    void ChangeLook(bool isLeft);
    /// Back to the overview.
    void Reset();
    void SetLookAt(int index) { currentIndex = index; }
    int CurrentIndex() const { return currentIndex; }

    // The candidates
    const std::vector<RecycleCarData>& Candidates() const { return recycleCarDatas; }
    RecycleCarData& CurrentCarData() { return recycleCarDatas.at(static_cast<std::size_t>(currentIndex)); }
    /// Whether a spot can be tapped: in the overview, while nothing runs.
    bool IsIdle() const { return currentIndex == kOverview && !busy.IsRunning(); }
    bool IsBusy() const { return busy.IsRunning(); }
    /// The catalogue's name of candidate `index`'s car, to translate.
    std::string CarName(int index) const;

    // Sequences, each of which the window follows
    /// The inspection of the spot looked at: the camera draws back while its machine runs.
    TaskHandle Check();
    /// Three new cars drive in for the three on the spots; the window hears when they stand.
    void ChangeCar();

    Ref<CheckUsedCarUI_UICtrl> Window() const { return ui; }
    Node& ShowMoney(int index) const { return *showMoney.at(static_cast<std::size_t>(index)); }
    Ref<Camera> virtualCamera;

private:
    void OnCreate() override;
    void OnBegin() override;
    void OnDispose() override;
    void LateTick() override;

    /// Puts the candidates' cars on the spots.
    void Init();
    /// Candidates of the car that the scene was entered with, one for each of its card rows; false
    /// unless there are three.
    bool InitRecycleCarData();
    /// The model of candidate `index`, waiting at `at`.
    Node& GetCar(int index, const Node& at);
    void MoveCameraTarget(const Node& to);
    Task DoCheck();
    Task IE_ChangeCar();

    std::array<Ref<Node>, kSpots> park;
    std::array<Ref<Node>, kSpots> startPos;
    std::array<Ref<Node>, kSpots> follow;
    std::array<Ref<Node>, kSpots> checkMachine;
    std::array<Ref<Node>, kSpots> showMoney;
    std::array<Ref<Node>, kSpots> cars;
    Ref<Node> cameraTarget;
    Vec3 startViewPos{0};
    Vec3 cameraOffset{0};  ///< From the target to the camera.
    int currentIndex = kOverview;
    std::vector<RecycleCarData> recycleCarDatas;
    Ref<CheckUsedCarUI_UICtrl> ui;
    TaskHandle busy;
    int carsStanding = 0;  ///< Of a new batch that drives in.
};

}  // namespace game
