#pragma once

#include <deque>

#include "engine/scene/Node.h"
#include "game/framework/core/Singleton.h"

namespace game {

class CameraCtrl;
class CarMgr;
class CarNPCMgr;
class LightCtrl;
class Offline_UICtrl;
class SceneMgr;
struct BuyCarData;

/// The manager of the workshop scene, whose state `GameDataMgr` keeps. It builds the map and the other
/// managers, shows the start events
/// one after another, knows the running ad bonuses, and switches to the other scenes and back.
class GameMgr : public Component, public SceneSingleton<GameMgr> {
public:
    // Waypoint paths by name; empty when the map has none such
    Ref<Node> FindCarPath(std::string_view name) const { return FindUnder(carWaypoint, name); }
    Ref<Node> FindWorkerPath(std::string_view name) const { return FindUnder(workerWaypoint, name); }
    Ref<Node> FindVisitorCtrl(std::string_view name) const { return FindUnder(VirstorWaypoint, name); }

    // Ad bonuses. The bays' speed-up effects show while either of the first two is on.
    bool IsAdDoubleCheckout() const { return isAdDoubleCheckout; }
    void SetAdDoubleCheckout(bool on);
    bool IsAdTeam() const { return isAdTeam; }
    void SetAdTeam(bool on);
    bool isAdSelfDriving = false;

    /// Puts the road lights out and, from the level that has nights, starts the day and night cycle.
    void SetLightCtrl();

    // The other scenes, each behind the curtain, where `call` runs. The workshop keeps running meanwhile.
    // Only the workshop leads to them: elsewhere the first two are ignored.
    void EnterRacing();
    void EnterCheckUsedCar(const BuyCarData& car, Action call = {});
    void EnterRepair(Action call = {});

    // The start events: offline income, the daily sign-in, a main-plot reward still owed, tutorials. One
    // that opens no window passes on.
    /// Runs the next one a frame later; false when none is left.
    bool DoEvent();
    void CheckOffLine();
    void CheckLogin();
    /// Reopens the closing chat of a main-plot purchase whose reward a restart left unpaid.
    void CheckPlotReward();
    void CheckGuide();
    /// Opens a new sign-in day.
    void UnLookLogin();

    Ref<Node> carWaypoint;
    Ref<Node> workerWaypoint;
    Ref<Node> VirstorWaypoint;
    Ref<SceneMgr> sceneMgr;
    Ref<CameraCtrl> cameraCtrl;
    Ref<CarMgr> carMgr;
    Ref<CarNPCMgr> carNpcMgr;
    Ref<LightCtrl> lightCtrl;
    Ref<Offline_UICtrl> offLineUI;
    bool isRacing = false;  ///< Set by the race; no offline window opens during one.

private:
    using StartEvent = void (GameMgr::*)();

    static Ref<Node> FindUnder(const Ref<Node>& root, std::string_view path) {
        return root ? root->Find(path) : nullptr;
    }

    void OnCreate() override;
    void Init();
    void BuildMap();
    /// Empty when there is no such template.
    Ref<Node> Place(std::string_view templateName, std::string name);
    void CheckAdTime();
    void ShowAdEffects();
    void CheckEvent();
    void IntOperationRole();

    void ShowWorkshop(bool shown);
    Task LoadRacing();
    Task LoadCheckScene();

    Ref<Node> mainCamera;
    std::deque<StartEvent> eventAction;
    DateTime offlineCountedUntil;  ///< An offline window has offered the income up to here.
    bool isAdDoubleCheckout = false;
    bool isAdTeam = false;
};

}  // namespace game
