#pragma once

#include "game/framework/core/Singleton.h"
#include "game/services/ads/AdPlacements.h"

namespace game {

/// The rewarded video as a feature asks for it, where `ADManager` is the ad service behind it. It runs
/// the reward, advances the ad missions, and counts and reports the video. `ADManager` must exist
/// before its first use.
class ADMgr : public Singleton<ADMgr> {
public:
    /// For features without a label of their own.
    static constexpr std::string_view EmptyAdPositon = "";

    ADMgr();

    /// `callback` runs after a completed video, or at once for a month-card member, and never otherwise.
    /// Only the latest request is remembered.
    void ShowAD(std::string_view position, Action callback);

private:
    void OnUserEarnedReward();
    void OnAdNotLoad();
    void CountCompletedVideo();

    Action AdCallback;
    std::string ad_position;
};

}  // namespace game
