#pragma once

#include "engine/scene/Component.h"
#include "game/framework/core/Singleton.h"
#include "game/framework/launch/PatchDownload.h"
#include "game/framework/text/LanMgr.h"

namespace game {

class LoadingUI;

enum class NETWORK_TYPE { WIFI, GPRS, NONE };

/// The first code to run. It chooses the language, adds the run-wide services to its own node, readies
/// the bundle manager, and hands over to `GameApp`.
class GameLaunch : public Component, public SceneSingleton<GameLaunch> {
public:
    static constexpr std::string_view kBrokenInstallation =
        "The game's data files are missing or damaged. Please install it again.";

    explicit GameLaunch(Ref<LoadingUI> loadingUI) : loadingUI(std::move(loadingUI)) {}

    /// `netTime`, or the device clock in a world without a launch.
    static DateTime NetTime();
    static NETWORK_TYPE IsNetworkReachability();

    /// Loads the game, unless a patch is half downloaded and there is no network to finish it.
    void CheckHotupdate();
    void LoadGame();

    // Patching, which the launch as shipped never starts
    /// Asks the patch server for newer files and offers them; without any, loads the game.
    void OfferPatch();
    /// Fetches what was offered, then loads the game.
    void Download();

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
    void Begin(Task task);
    Task CheckThenOffer();
    Task DownloadThenLoad();
    Task Load();
    void LoginSuc();

    TaskHandle checkCoro;
    PatchDownload patch;
};

}  // namespace game
