#include "game/services/ads/ADMgr.h"

#include "engine/core/Fault.h"
#include "engine/platform/Platform.h"
#include "game/services/ads/ADManager.h"
#include "game/services/analytics/AnalyticsEvent.h"
#include "game/services/analytics/AttributionEvent.h"

namespace game {

ADMgr::ADMgr() {
    ADManager& service = ADManager::Instance();
    service.onUserEarnedReward = {this, &ADMgr::OnUserEarnedReward};
    service.onAdNotload = {this, &ADMgr::OnAdNotLoad};
}

void ADMgr::ShowAD(std::string_view position, Action callback) {
    // TODO(services): a running month card gets the reward at once
    AdCallback = std::move(callback);
    ad_position = position;
    ADManager::Instance().UserChoseToWatchAd();
    AnalyticsEvent::first_ad_time();
    AttributionEvent::Instance().TrackEventNew("点击广告次数");
}

void ADMgr::OnUserEarnedReward() {
    CallGuarded(AdCallback);
    // TODO(missions): add 1 to the daily mission "3" and to the missions "3", "8", "21" and "42"
    CountCompletedVideo();
    AnalyticsEvent::event_AD(ad_position, true, true, true);
}

void ADMgr::CountCompletedVideo() {
    AnalyticsEvent::Ad_Number();
    // TODO(services): count it in the ad record and report the milestones
}

void ADMgr::OnAdNotLoad() {
    // TODO(services): the network toast
    AnalyticsEvent::event_AD(ad_position, false, false, false);
}

}  // namespace game
