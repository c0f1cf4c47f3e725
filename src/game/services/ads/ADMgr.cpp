/*
 * Connects a feature's ad request to the manager's hooks. `ShowAD` stores the callback and label,
 * and the hooks use them later, when the reward is earned or no video is ready. The constructor
 * assigns those hooks, so nothing is rewarded before the first `Instance()`.
 */
#include "game/services/ads/ADMgr.h"

#include <algorithm>

#include "engine/core/Fault.h"
#include "game/data/GameDataMgr.h"
#include "game/data/MissionReports.h"
#include "game/framework/launch/GameLaunch.h"
#include "game/framework/windows/UIMgr.h"
#include "game/home/shop/ShopData.h"
#include "game/services/ads/ADManager.h"
#include "game/services/ads/AdData.h"
#include "game/services/analytics/AnalyticsEvent.h"
#include "game/services/analytics/AttributionEvent.h"

namespace game {
namespace {

/// The numbers of completed videos that the attribution service hears of.
constexpr int kReportedCounts[] = {3, 10, 30};

}  // namespace

ADMgr::ADMgr() {
    ADManager& service = ADManager::Instance();
    service.onUserEarnedReward = {this, &ADMgr::OnUserEarnedReward};
    service.onAdNotload = {this, &ADMgr::OnAdNotLoad};
}

void ADMgr::ShowAD(std::string_view position, Action callback) {
    if (GameDataMgr::Instance().shopData->isSkipADByVipMonth()) return callback();

    // Both fields must be set before the manager is asked, because a missing video runs
    // `OnAdNotLoad` within that call, and it reports `ad_position`.
    AdCallback = std::move(callback);
    ad_position = position;
    ADManager::Instance().UserChoseToWatchAd();
    AnalyticsEvent::first_ad_time();
    AttributionEvent::Instance().TrackEventNew("点击广告次数");
}

void ADMgr::OnUserEarnedReward() {
    // The reward comes first, and the mission progress and reports follow it.
    CallGuarded(AdCallback);
    MissionReports::Instance().AddDaily("3");
    MissionReports::Instance().AddMissions({"3", "8", "21", "42"});
    CountCompletedVideo();
    AnalyticsEvent::event_AD(ad_position, true, true, true);
}

void ADMgr::CountCompletedVideo() {
    AnalyticsEvent::Ad_Number();
    const int completed = ++GameDataMgr::Instance().adData->nReward;
    // Only an exact match is reported: the third video sends `watchvedio3`, the fourth nothing.
    if (std::ranges::count(kReportedCounts, completed) > 0) {
        AttributionEvent::Instance().TrackEventNew("watchvedio" + std::to_string(completed));
    }
}

void ADMgr::OnAdNotLoad() {
    if (GameLaunch::IsNetworkReachability() == NETWORK_TYPE::NONE) {
        UIMgr::Instance().ShowTips(LanMgr::GetStr("请检查网络！"));
    }
    AnalyticsEvent::event_AD(ad_position, false, false, false);
}

}  // namespace game
