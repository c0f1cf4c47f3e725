/*
 * Keeps one rewarded video in a cycle of loading, showing and loading again. Loading starts in
 * `OnBegin`, and a failure, a close or a player's request that finds no video starts it anew.
 * `canRequestAD` and `nFailed` carry the state between the service's callbacks and the delayed
 * calls.
 */
#include "game/services/ads/ADManager.h"

#include <algorithm>

#include "engine/platform/Platform.h"
#include "game/data/GameDataMgr.h"
#include "game/framework/launch/GameLaunch.h"
#include "game/framework/text/LanMgr.h"
#include "game/framework/windows/UIMgr.h"
#include "game/services/ads/AdData.h"
#include "game/services/ads/LocalAdService.h"
#include "game/services/ads/show_fps.h"
#include "game/services/analytics/AnalyticsEvent.h"

namespace game {
namespace {

// Caps the retry delay: failures wait 2, 4, 8 and so on up to 64 seconds, since 1 is shifted by at
// most 6.
constexpr int kMostRetryDoublings = 6;
constexpr Seconds kRequestCooldown = 3;

void ReportAppActive() {
    SocialService& social = *Platform::Current().social;
    if (social.IsInitialized()) {
        social.ActivateApp();
    } else {
        // Activation has to wait for initialisation, so it is handed over as the completion
        // callback.
        social.Initialize({kNoOwner, [&social] { social.ActivateApp(); }});
    }
}

}  // namespace

void ADManager::OnCreate() {
    if (!BecomeInstance()) return Remove();
    const Platform& platform = Platform::Current();
    ReportAppActive();
    service = platform.ads ? platform.ads : std::make_shared<LocalAdService>(*this);
    service->Initialize({this, [this] { isInit = true; }});
    const Ref<GameLaunch> launch = GameLaunch::Existing();
    adUnitId = platform.settings.Text(launch && launch->isDebug ? "ads.test_unit" : "ads.unit");
}

void ADManager::OnBegin() {
    CreateAndLoadRewardedAd();
}

void ADManager::OnFocus(bool hasFocus) {
    if (!hasFocus) return;
    ReportAppActive();
    if (const Saved<AdData>& buffs = GameDataMgr::Instance().adData) buffs->ResumeCounting(Time::Now());
}

void ADManager::UserChoseToWatchAd() {
    // A loaded video is also held back at a low frame rate, and then counts as not ready.
    if (rewardedAd && rewardedAd->IsLoaded() && fpsUtil->IsGood()) return rewardedAd->Show();

    UIMgr::Instance().ShowTips(LanMgr::GetStr("ad not ready"));
    onAdNotload();
    if (!canRequestAD) return;
    CreateAndLoadRewardedAd();
    // Lets the player ask again after 3 seconds even if the load has not answered by then.
    DelayCall(kRequestCooldown, [this] { canRequestAD = true; });
}

void ADManager::CreateAndLoadRewardedAd() {
    canRequestAD = false;
    // The video is created once with its handlers, and later calls only load it again.
    if (!rewardedAd) {
        rewardedAd = service->CreateRewardedVideo(
            adUnitId, {
                          .loaded = {this, &ADManager::OnLoaded},
                          .failedToLoad = {this, &ADManager::OnFailedToLoad},
                          .opening = {this, [this] { onAdOpening(); }},
                          .failedToShow = {this, &ADManager::OnFailedToShow},
                          .rewardEarned = {this, [this] { onUserEarnedReward(); }},
                          .closed = {this, &ADManager::OnClosed},
                      });
    }
    rewardedAd->Load();
}

void ADManager::OnLoaded() {
    onAdloaded();
    canRequestAD = true;
    nFailed = 0;
}

void ADManager::OnFailedToLoad(const std::string& /*reason*/) {
    onAdFailedToLoad();
    canRequestAD = true;
    ++nFailed;
    const auto delay = static_cast<Seconds>(1 << std::min(nFailed, kMostRetryDoublings));
    DelayCall(delay, [this] {
        // A load that succeeded during the wait has reset `nFailed`, so this retry is dropped.
        if (nFailed != 0) CreateAndLoadRewardedAd();
    });
}

void ADManager::OnFailedToShow(const std::string& reason) {
    onAdFailedToShow();
    canRequestAD = true;
    AnalyticsEvent::ad_reward_fail(reason);
}

void ADManager::OnClosed() {
    CreateAndLoadRewardedAd();
    onAdClosed();
}

}  // namespace game
