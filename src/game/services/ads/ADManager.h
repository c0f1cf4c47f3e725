#pragma once

#include <boost/describe/class.hpp>

#include "engine/platform/Services.h"
#include "engine/scene/Component.h"
#include "game/framework/core/Singleton.h"

namespace game {

class show_fps;

/// The ad and social services for the whole run, which features reach through `ADMgr` and never
/// directly. It keeps one rewarded video loaded, retries failed loads ever more slowly, and passes the
/// video's events to its hooks.
class ADManager : public Component, public SceneSingleton<ADManager> {
public:
    /// Shows the video, or says that none is ready and runs `onAdNotload`.
    void UserChoseToWatchAd();

    bool isInit = false;  ///< The ad service has finished initialising.
    Ref<show_fps> fpsUtil;

    Action onAdloaded;
    Action onAdFailedToLoad;
    Action onAdOpening;
    Action onAdFailedToShow;
    Action onUserEarnedReward;
    Action onAdClosed;
    Action onAdNotload;

private:
    void OnCreate() override;
    void OnBegin() override;
    void OnFocus(bool hasFocus) override;

    void CreateAndLoadRewardedAd();
    void OnLoaded();
    void OnFailedToLoad(const std::string& reason);
    void OnFailedToShow(const std::string& reason);
    void OnClosed();

    std::shared_ptr<AdService> service;
    std::string adUnitId;
    std::unique_ptr<RewardedVideo> rewardedAd;
    bool canRequestAD = false;  ///< No load is pending, so a request that finds no video may start one.
    int nFailed = 0;            ///< Failed loads in a row.

    BOOST_DESCRIBE_CLASS(ADManager, (), (fpsUtil), (), ())
};

}  // namespace game
