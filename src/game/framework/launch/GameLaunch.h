#pragma once

#include "engine/scene/Component.h"
#include "game/framework/core/Singleton.h"
#include "game/framework/text/LanMgr.h"

namespace game {

class LoadingUI;

enum class NETWORK_TYPE { WIFI, GPRS, NONE };

/// The first code to run. It chooses the language, adds the run-wide services to its own node, readies
/// the bundle manager, and hands over to `GameApp`.
class GameLaunch : public Component, public SceneSingleton<GameLaunch> {
public:
    explicit GameLaunch(Ref<LoadingUI> loadingUI) : loadingUI(std::move(loadingUI)) {}

    static NETWORK_TYPE IsNetworkReachability();

    /// Loads the game, unless a patch is half downloaded and there is no network to finish it.
    void CheckHotupdate();
    /// Fetches the patch server's newer files, then loads the game.
    void Download();
    void LoadGame();

    LanType lanType = LanType::EN;
    DateTime netTime;  ///< Taken once, at launch.
    Ref<LoadingUI> loadingUI;

    // Developer switches, from the settings' "developer" section
    bool isDebug = false;         ///< The developer panel, test ads, a wheel that always spins.
    bool isUseDebug = false;      ///< More diagnostics.
    bool isWin = false;           ///< Every race is won.
    bool isAutoGetMoney = false;  ///< Pockets empty themselves.

private:
    void OnCreate() override;
    void ReadSwitches();
    Task DownloadThenLoad();
    Task Load();
    void LoginSuc();

    TaskHandle loading;
};

}  // namespace game
