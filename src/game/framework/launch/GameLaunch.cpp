/*
 * Starts the run: it registers the launch, reads the settings, adds the long-lived services to its
 * node and readies the bundle manager before adding GameApp. Loading and patching run as tasks
 * through Begin, which keeps one of them in checkCoro at a time. Where the player has to choose,
 * LoadingUI shows a prompt whose buttons call back into CheckHotupdate, Download or LoadGame.
 */
#include "game/framework/launch/GameLaunch.h"

#include "engine/platform/Platform.h"
#include "game/framework/channel/ChannelManager.h"
#include "game/framework/devtools/BuildUtils.h"
#include "game/framework/launch/GameApp.h"
#include "game/framework/launch/LoadingUI.h"
#include "game/framework/network/NetTimeRequester.h"
#include "game/framework/resources/AssetBundleManager.h"
#include "game/framework/sound/SoundManager.h"
#include "game/framework/time/TimerManager.h"
#include "game/framework/tween/TweenCtrl.h"

namespace game {

DateTime GameLaunch::NetTime() {
    const Ref<GameLaunch> launch = Existing();
    return launch ? launch->netTime : Time::Now();
}

NETWORK_TYPE GameLaunch::IsNetworkReachability() {
    switch (Platform::Current().network->GetReachability()) {
        case Reachability::Local: return NETWORK_TYPE::WIFI;
        case Reachability::Carrier: return NETWORK_TYPE::GPRS;
        default: return NETWORK_TYPE::NONE;
    }
}

void GameLaunch::OnCreate() {
    Node& node = GetNode();
    // A second launch takes its whole node with it, before it has added any service.
    if (!BecomeInstance()) return node.Destroy();

    Application& application = *Platform::Current().application;
    lanType = application.SystemLanguage().starts_with("zh") ? LanType::CN : LanType::EN;
    application.SetFrameRate(kFramesPerSecond);
    application.KeepScreenAwake();
    ReadSwitches();
    netTime = NetTimeRequester::GetNetDateTime();

    loadingUI->Show();
    loadingUI->SetProgress(0);

    node.survivesSceneChange = true;
    node.Add<AssetBundleManager>();
    node.Add<SoundManager>();
    node.Add<TweenCtrl>();
    node.Add<TimerManager>();
    // Comes last because it reads isDebug and may start Load at once, which needs
    // AssetBundleManager to exist.
    CheckHotupdate();
}

void GameLaunch::ReadSwitches() {
    const Settings& settings = Platform::Current().settings;
    isDebug = settings.Flag("developer.debug");
    isUseDebug = settings.Flag("developer.diagnostics");
    isWin = settings.Flag("developer.win_races");
    isAutoGetMoney = settings.Flag("developer.auto_collect");
}

void GameLaunch::CheckHotupdate() {
    checkCoro.Stop();
    // The prompt's retry button calls this method again, so the player waits here until the
    // network is back or they quit. With isDebug set, the game loads regardless.
    if (!isDebug && IsNetworkReachability() == NETWORK_TYPE::NONE && PatchDownload::IsUnfinished()) {
        loadingUI->RetryTips();
    } else {
        LoadGame();
    }
}

void GameLaunch::LoadGame() {
    Begin(Load());
}

void GameLaunch::OfferPatch() {
    Begin(CheckThenOffer());
}

void GameLaunch::Download() {
    Begin(DownloadThenLoad());
}

void GameLaunch::Begin(Task task) {
    // Stopping the previous task keeps two loads from running side by side. For the same reason, a
    // task started here awaits Load directly: calling LoadGame would stop the very task that is
    // running.
    checkCoro.Stop();
    checkCoro = StartTask(std::move(task));
}

Task GameLaunch::CheckThenOffer() {
    const bool resumes = PatchDownload::IsUnfinished();
    co_await patch.Check();

    // A failed check asks for a retry only when a patch is half downloaded. Otherwise HasFiles
    // alone decides between loading and offering.
    if (patch.Failed() && resumes) {
        loadingUI->RetryTips();
    } else if (!patch.HasFiles()) {
        co_await Load();
    } else if (resumes) {
        loadingUI->ShowContinueDowload(patch.Size());
    } else {
        loadingUI->ShowHotTips(patch.Size());
    }
}

Task GameLaunch::DownloadThenLoad() {
    loadingUI->SetLoadingText(LoadingUI::kDownloading);
    const PatchDownload::Progress showProgress(loadingUI, [this](std::int64_t done, std::int64_t total) {
        loadingUI->SetProgress(static_cast<float>(done), static_cast<float>(total));
    });
    co_await patch.Fetch(showProgress);

    if (patch.Failed()) {
        loadingUI->RetryTips();
    } else {
        co_await Load();
    }
}

Task GameLaunch::Load() {
    AssetBundleManager& bundles = AssetBundleManager::Instance();
    const auto packageName =
        bundles.RequestAssetFileAsync(std::string(BuildUtils::PackageNameFileName), true);
    co_await packageName->Finished();
    try {
        // The same bytes serve as the channel's input and as ManifestBundleName. If Init throws on
        // them, the installation counts as broken and the load ends before the bundle manager is
        // initialised.
        ChannelManager::Instance().Init(packageName->bytes);
    } catch (const std::exception&) {
        Platform::Current().application->Fail(kBrokenInstallation);
        co_return;
    }

    bundles.ManifestBundleName = packageName->bytes;
    co_await bundles.Initialize();
    LoginSuc();
}

void GameLaunch::LoginSuc() {
    loadingUI->Reset();
    loadingUI->HideOrShowPorgress(true);
    // GameApp shares this node and so its survivesSceneChange. The bar is reset and shown first,
    // because GameApp starts reporting progress on it.
    GetNode().Add<GameApp>();
}

}  // namespace game
