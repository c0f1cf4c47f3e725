/*
 * Drives the game from the loading screen into play and on to later stages. Enter runs as a task:
 * it checks the built-in bundle, loads the other bundles and the tables, then enters the scene and
 * reports the login. ChangeScene takes a shorter path, loading one stage's bundle and rebuilding
 * the scene. Both paths call EnterGameScene once their loading is over, and both reach the loading
 * screen through UIMgr, which OnCreate therefore adds before it starts Enter.
 */
#include "game/framework/launch/GameApp.h"

#include "engine/scene/Scene.h"
#include "engine/task/FrameShare.h"
#include "game/data/GameDataMgr.h"
#include "game/framework/launch/Ads.h"
#include "game/framework/launch/GameLaunch.h"
#include "game/framework/launch/LoadingUI.h"
#include "game/framework/launch/MainScene.h"
#include "game/framework/resources/AssetBundleManager.h"
#include "game/framework/resources/AssetBundleUtility.h"
#include "game/framework/resources/ResMgr.h"
#include "game/framework/scene/GameMgr.h"
#include "game/framework/scene/Tutorials.h"
#include "game/framework/sound/SoundMgr.h"
#include "game/framework/windows/UIMgr.h"
#include "game/services/analytics/AnalyticsEvent.h"
#include "game/workshop/records/SpaceParking.h"

namespace game {

namespace {

constexpr const char* kBundles[] = {
    "atlas.assetbundle",     "gameprefabs.assetbundle", "sprite.assetbundle",    "fonts.assetbundle",
    "animation.assetbundle", "effects.assetbundle",     "excels.assetbundle",    "gui.assetbundle",
    "guinew.assetbundle",    "sounds.assetbundle",      "materials.assetbundle",
};
constexpr int kBundleCount = std::size(kBundles);
// The extra 1 is the step that LoadTables takes only with isUseDebug, so loadProgress never passes
// this total.
constexpr int kTotalProgress = kBundleCount + GameDataMgr::configTotal + 1;

LoadingUI& LoadingScreen() {
    return UIMgr::Instance().LoadingScreen();
}

/// Without one of its bundles the game cannot be played: it says so and ends.
bool IsInstalled(const std::string& bundle) {
    if (!AssetBundleManager::Instance().HasFailed(bundle)) return true;
    Platform::Current().application->Fail(fmt::format("{} ({})", GameLaunch::kBrokenInstallation, bundle));
    return false;
}

void ReportLoading(std::string_view stage) {
    AnalyticsEvent::Track("loading", {{"load_type", stage}});
}

void ReportWallet() {
    const GameDataMgr& data = GameDataMgr::Instance();
    // Focus and quit events can arrive before the data is loaded, and then there is no wallet to
    // report.
    if (!data.IsLoaded()) return;
    AnalyticsEvent::Money_Current(GameUtils::ListToStr(data.Money()));
    AnalyticsEvent::Level(data.Level());
    AnalyticsEvent::Popularity(data.Popularity());
    AnalyticsEvent::Diamond(data.Diamond());
    AnalyticsEvent::CarPart(data.CarPart3());
}

// Reads playerData without the IsLoaded check that ReportWallet makes, so it belongs at the end of
// Enter, after LoadTables.
void ReportLogin() {
    AnalyticsEvent::SetSuperProperties();
    AnalyticsEvent::Play_Time_All(GameDataMgr::Instance().playerData->gameTimeNum);
    AnalyticsEvent::total_login();
    AnalyticsEvent::create_time();
    AnalyticsEvent::account_login();
    AnalyticsEvent::ad_mediation_init(Ads::IsInit());
    ReportWallet();
}

}  // namespace

void GameApp::OnCreate() {
    if (!BecomeInstance()) return Remove();
    GetNode().Add<UIMgr>();
    StartTask(Enter());
}

void GameApp::OnDispose() {
    // A duplicate that OnCreate refused is not the registered instance, so its disposal must not
    // write the save.
    if (Existing().Get() == this) GameDataMgr::Instance().SaveGame();
}

Task GameApp::Enter() {
    ReportLoading("start_load");
    LoadingScreen().SetLoadingText(LoadingUI::kLoading);
    if (!IsInstalled(std::string(kBuiltInBundle))) co_return;
    AssetBundleManager& bundles = AssetBundleManager::Instance();
    FrameShare share(GameDataMgr::kLoadingShare);
    for (const char* bundle : kBundles) {
        // The bundles come one after another, as many in a frame as its time allows.
        const AssetBundleManager::Loader loader = bundles.LoadAssetBundleAsync(bundle);
        while (!loader->IsDone()) {
            if (share.HasRoom()) {
                bundles.Pump();
            } else {
                co_await share.NextFrame();
            }
        }
        // A loader that is done may still have failed, so the bundle is checked before it counts
        // as a step. A failure ends Enter here, with no scene entered.
        if (!IsInstalled(bundle)) co_return;
        AddLoadingStep();
    }
    co_await LoadTables();

    ReportLoading("load_end");
    EnterGameScene();
    ReportLoading("enter_main");
    ReportLogin();
}

Task GameApp::LoadTables() {
    GameDataMgr& data = GameDataMgr::Instance();
    StartTask(data.LoadConfigs());
    while (data.configCount < GameDataMgr::configTotal) {
        // Adds at most one step a frame and never runs ahead of the tables: with 11 bundles and 4
        // tables read, it steps only while loadProgress is below 15.
        if (loadProgress < kBundleCount + data.configCount) AddLoadingStep();
        co_await NextFrame();
    }
    AddLoadingStep();
    if (GameLaunch::Instance().isUseDebug) AddLoadingStep();
    LoadingScreen().SetLoadingText(LoadingUI::kEntering);
    co_await NextFrame();
}

void GameApp::AddLoadingStep() {
    LoadingScreen().SetProgress(static_cast<float>(++loadProgress) / kTotalProgress);
}

void GameApp::EnterGameScene() {
    if (GameDataMgr::Instance().playerData->guideData.HasGuide()) Tutorials::Schedule(GetNode());
    SoundMgr::PlayMusic(Sound::Music01);
    UIMgr::Instance().MainUI();
    MainScene::Root("GameRoot").Add<GameMgr>();
}

void GameApp::ChangeScene() {
    LoadingScreen().OnShowOrHideHealthTips(false);
    LoadingScreen().SetLoadingText(LoadingUI::kLoading);

    GameDataMgr& data = GameDataMgr::Instance();
    ++data.playerData->gameStage;
    // Saved before the new stage loads, so a game closed during the load keeps the raised stage
    // number.
    data.SaveGame();
    data.spaceParking->Reset();
    SoundMgr::StopMuisc();
    StartTask(LoadStage(data.playerData->gameStage));
}

Task GameApp::LoadStage(int stage) {
    LoadingScreen().Reset();
    Task load = ResMgr::IE_LoadAssetBundleAsync(fmt::format(AssetPath::SCENE_ASSET, stage));
    co_await load;
    // The bundle is already loaded at this point. The bar is paced by frames, one percent each, so
    // this loop takes 100 frames.
    for (int percent = 1; percent <= 100; ++percent) {
        LoadingScreen().SetProgress(static_cast<float>(percent) / 100);
        co_await NextFrame();
    }

    // This task belongs to GameApp, which sits on the launch node marked survivesSceneChange, and
    // it relies on that to go on after the clear. The old scene has to go before Build and
    // EnterGameScene fill the new one.
    Scene::Current().Clear();
    MainScene::Build();
    co_await NextFrame();
    EnterGameScene();
}

// A phone may end a background app without further notice, so losing focus already saves. On
// return, GameMgr is absent until EnterGameScene has run, and coming back during the first load
// then does nothing.
void GameApp::OnFocus(bool hasFocus) {
    if (!hasFocus) {
        GameDataMgr::Instance().SaveGame();
        AnalyticsEvent::Play_Time_One();
        ReportWallet();
    } else if (const Ref<GameMgr> game = GameMgr::Existing()) {
        game->CheckOffLine();
    }
}

void GameApp::OnQuit() {
    ReportWallet();
    if (Existing().Get() == this) GameDataMgr::Instance().KeepGoodCopy();
}

}  // namespace game
