/*
 * Builds the workshop scene and moves the game between it and the other scenes. Init() places the
 * map and its managers, then resumes the ad bonuses and queues the start events. `gameState` gates
 * the switches: leaving needs MAIN, and EnterRepair() sets MAIN again. The scenes change inside
 * the callback given to ShowTransation(), where the bundle loads start as tasks.
 */
#include "game/framework/scene/GameMgr.h"

#include <fmt/format.h>

#include "engine/core/Fault.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "game/business/buildings/OtherBuildData.h"
#include "game/business/operations/OperationCenterData.h"
#include "game/data/GameDataMgr.h"
#include "game/framework/camera/CameraCtrl.h"
#include "game/framework/events/EventMgr.h"
#include "game/framework/launch/MainScene.h"
#include "game/framework/pool/GamePool.h"
#include "game/framework/resources/AssetBundleManager.h"
#include "game/framework/resources/AssetBundleUtility.h"
#include "game/framework/resources/ResMgr.h"
#include "game/framework/scene/BusinessScene.h"
#include "game/framework/scene/SceneMgr.h"
#include "game/framework/scene/WorkshopScene.h"
#include "game/framework/sound/SoundMgr.h"
#include "game/framework/windows/HomeScreen.h"
#include "game/framework/windows/UIMgr.h"

namespace game {

namespace {

/// The one map stage that is built.
constexpr int kStage = 3;

/// Stands in the same world, far beyond what the workshop's camera reaches.
constexpr std::string_view kCheckStage = "GamePrefabs/CheckUsedCar.prefab";
constexpr std::string_view kCheckStageName = "CheckUsedCar";

// Negative once `end` has passed; callers take zero or less as a bonus that has run out.
double SecondsUntil(DateTime end) {
    return (end - Time::Now()).TotalSeconds();
}

}  // namespace

void GameMgr::OnCreate() {
    // When BecomeInstance() refuses, the node goes and Init() is skipped, so no second map is
    // built.
    if (!BecomeInstance()) return GetNode().Destroy();
    Init();
}

void GameMgr::Init() {
    GameDataMgr& data = GameDataMgr::Instance();
    data.gameState = GameState::MAIN;
    MainScene::Root("GameObjPool").Add<GamePool>();
    mainCamera = Camera::Main()->GetNode();
    cameraCtrl = GetNode().Add<CameraCtrl>();
    data.playerData->gameStage = kStage;

    // The map comes before the last two steps: SetLightCtrl() and IntOperationRole() return early
    // without the `sceneMgr` that it sets.
    BuildMap();
    CheckAdTime();
    CheckEvent();
    SetLightCtrl();
    IntOperationRole();
}

// A part whose template is absent leaves its reference empty and skips the steps that depend on
// it, while the rest is still built.
void GameMgr::BuildMap() {
    carWaypoint = Place("CarWaypoint_Map_A", fmt::format("CarWaypoint_Map_{}", kStage));
    workerWaypoint = Place("WorkerWaypoint_Map_A", fmt::format("WorkerWaypoint_Map_{}", kStage));
    if (const Ref<Node> map = Place("Scene_MapA", fmt::format("Scene_Map0{}", kStage))) {
        sceneMgr = map->Add<SceneMgr>();
    }
    // This name runs one ahead of the other parts: with stage 3 the node is VisitorWaypoint_Map_4.
    VirstorWaypoint = Place("VisitorWaypoint_Map_A", fmt::format("VisitorWaypoint_Map_{}", kStage + 1));
    if (VirstorWaypoint) BusinessScene::AddVisitorMgr(*VirstorWaypoint);

    Node& workers = MainScene::Root("WorkerContainer");
    workers.SetParent(GetNode());
    WorkshopScene::AddWorkers(workers);
    BusinessScene::AddSpecialCars(GetNode());
    if (const Ref<Node> places = Place("WorkSpace_MapA", fmt::format("WorkSpace_Map0{}", kStage))) {
        WorkshopScene::AddPlaces(*places);
    }
    carMgr = WorkshopScene::AddCars(GetNode());
    carNpcMgr = BusinessScene::AddRoadTraffic(GetNode());
}

// The template name picks the prefab and `name` labels the copy: "Scene_MapA" is read from
// GamePrefabs/Scene_MapA.prefab, and its copy becomes Scene_Map03 under this node.
Ref<Node> GameMgr::Place(std::string_view templateName, std::string name) {
    const auto source = ResMgr::GetAssetCache<Template>(fmt::format("GamePrefabs/{}.prefab", templateName));
    if (!source) return nullptr;
    Node& placed = source->Instantiate(GetNode());
    placed.name = std::move(name);
    return placed;
}

void GameMgr::SetLightCtrl() {
    if (!sceneMgr) return;
    if (const Ref<Node> roadLights = sceneMgr->GetScene("RoadLight")) roadLights->SetActive(false);
    const Ref<Node> sun = sceneMgr->GetScene("Sun_Light");
    if (!sun) return;
    // Only a cycle that started is stored, so a call that yields none leaves `lightCtrl` as it
    // was.
    if (const Ref<LightCtrl> cycle = WorkshopScene::StartDayAndNight(*sun, GameDataMgr::Instance().Level())) {
        lightCtrl = cycle;
    }
}

void GameMgr::IntOperationRole() {
    const GameDataMgr& data = GameDataMgr::Instance();
    if (!sceneMgr || !data.otherBuildData->operationCenterData.isUnlock) return;

    const auto show = [this](std::string_view post, const OperationCenterBaseData& onDuty) {
        const Ref<Node> holder = sceneMgr->GetScene(post);
        // A null and an empty `menber` both mean that nobody is on duty. The dereference below
        // relies on this check.
        if (!holder || onDuty.menber.value_or("").empty()) return;
        holder->SetActive(true);
        if (const Ref<Node> member = holder->Find(*onDuty.menber)) member->SetActive(true);
    };
    const OperationCenterData& staff = *data.operationCenterData;
    show("Partner", staff.curOnLine);
    show("Assistant", staff.curOffLine);
    show("Laborer", staff.curAddOffLineTime);
    show("Pet", staff.curInteractuionTime);
}

void GameMgr::CheckAdTime() {
    const PlayerData& player = *GameDataMgr::Instance().playerData;
    // The home screen hears of a bonus a frame later, counts it down, and switches the effects on.
    const auto resume = [this](DateTime end, const Event<std::optional<double>>& event) {
        const double left = SecondsUntil(end);
        // `left` is captured by value, so the event carries the seconds that remained when this
        // ran. With 90 seconds to go it sends 90 and answers true; an expired bonus sends nothing.
        if (left > 0) DelayCall(0, [event, left] { EventMgr::Instance().DispatchEvent(event, left); });
        return left > 0;
    };
    isAdDoubleCheckout = resume(player.adDoubleTime, EventName::AD_DOUBLECHECKOUT);
    isAdTeam = resume(player.adTeamTime, EventName::AD_TEAM);
    const double convoyLeft = SecondsUntil(player.adSelfdrivingTime);
    isAdSelfDriving = convoyLeft > 0;
    if (isAdSelfDriving) {
        DelayCall(0, [convoyLeft] { HomeScreen::InitSelfDriving(Saturate<int>(convoyLeft)); });
    }
}

void GameMgr::SetAdDoubleCheckout(bool on) {
    isAdDoubleCheckout = on;
    ShowAdEffects();
}

void GameMgr::SetAdTeam(bool on) {
    isAdTeam = on;
    ShowAdEffects();
}

void GameMgr::ShowAdEffects() {
    // Either bonus is enough, so ending one while the other runs leaves the effects on.
    if (sceneMgr) sceneMgr->ADSpeedEff(isAdDoubleCheckout || isAdTeam);
}

void GameMgr::EnterRacing() {
    GameState& state = GameDataMgr::Instance().gameState;
    if (state != GameState::MAIN) return;
    // Changed before the transition starts, so that a second call during it finds RACING and
    // returns.
    state = GameState::RACING;
    SoundMgr::StopMuisc();
    UIMgr::Instance().ShowTransation({this, [this] { StartTask(LoadRacing()); }});
}

Task GameMgr::LoadRacing() {
    // The workshop is hidden before the wait, so it stays hidden for as long as the bundle takes
    // to load.
    ShowWorkshop(false);
    Task load = ResMgr::IE_LoadAssetBundleAsync(std::string(AssetPath::RACING_ASSET));
    co_await load;
    // TODO(racing): ResMgr::Instantiate("MainScenes/RacingScene/Racing.prefab").Add<RacingMgr>();
    SoundMgr::PlayMusic(Sound::RacingMusic);
}

void GameMgr::EnterCheckUsedCar(const BuyCarData& car, Action call) {
    GameDataMgr& data = GameDataMgr::Instance();
    if (data.gameState != GameState::MAIN) return;
    data.gameState = GameState::CHECKUSEDCAR;
    // Handed over now, because the callback below captures only `this` and `call`, and the
    // reference to `car` need not outlive this function.
    data.usedCarBuyData = car;
    SoundMgr::StopMuisc();
    UIMgr::Instance().ShowTransation({this, [this, call] {
                                          // Runs ahead of the scene task, whose first steps hide
                                          // the workshop and close the windows.
                                          CallGuarded(call);
                                          StartTask(LoadCheckScene());
                                      }});
}

Task GameMgr::LoadCheckScene() {
    ShowWorkshop(false);
    UIMgr::Instance().CloseAllUI();
    Task load = ResMgr::IE_LoadAssetBundleAsync(std::string(AssetPath::USEDCAR_ASSET));
    co_await load;
    // The stage runs the scene and opens its window. Without it there is nothing to do there.
    const auto stage = ResMgr::GetAssetCache<Template>(kCheckStage);
    // A missing bundle still counts as loaded, so its absence shows only here. EnterRepair() then
    // brings back the workshop and MAIN; left at CHECKUSEDCAR, the state would make later scene
    // entries return at once.
    if (!stage) {
        EnterRepair();
        co_return;
    }
    // Instantiated without a parent, so the stage is a scene root and not a child of this node.
    stage->Instantiate().name = kCheckStageName;
    SoundMgr::ResumeMusic();
}

// Does not ask for a particular state, as LoadCheckScene() also falls back on it when its stage is
// absent.
void GameMgr::EnterRepair(Action call) {
    SoundMgr::StopMuisc();
    const auto behindCurtain = [this, call] {
        // The home screen is back before `call`, so that a window that it opens hides it.
        ShowWorkshop(true);
        CallGuarded(call);
        // Set after `call`, which therefore still sees the state of the scene being left. Until
        // this line the entries to the other scenes stay ignored.
        GameDataMgr::Instance().gameState = GameState::MAIN;
        // A frame later, both bundles are offered for unloading, whichever scene was left.
        // CheckGuide() runs here too, when the state is MAIN again.
        DelayCall(0, [this] {
            AssetBundleManager& bundles = AssetBundleManager::Instance();
            bundles.TryUnloadAssetBundle(std::string(AssetPath::RACING_ASSET));
            bundles.TryUnloadAssetBundle(std::string(AssetPath::USEDCAR_ASSET));
            CheckGuide();
            SoundMgr::ResumeMusic();
        });
    };
    UIMgr::Instance().ShowTransation({this, behindCurtain});
}

void GameMgr::ShowWorkshop(bool shown) {
    mainCamera->SetActive(shown);
    // OnOtherScene() takes the opposite sense: showing the workshop passes false. Only the camera,
    // the home screen and the overlays are switched here; the managers are not stopped.
    HomeScreen::OnOtherScene(!shown);
    // The bubbles and bars over the workshop cannot follow it from another scene's camera.
    UIMgr& windows = UIMgr::Instance();
    shown ? windows.OnRaceEnd() : windows.OnRaceStart();
}

}  // namespace game
