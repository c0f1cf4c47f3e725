#pragma once

#include "engine/math/Math.h"
#include "game/services/analytics/AnalyticsEvent.h"

namespace game {

/// What one day of the sign-in shows and pays.
class SignInReward {
public:
    /// A day without a row pays one minute's income.
    explicit SignInReward(int dayIndex);

    std::string Text() const;
    /// A sprite path; empty for a kind that is not known.
    std::string Icon() const;

    /// Marks the day claimed and pays it from `from`. False, and nothing, when it was claimed before.
    bool Claim(Vec3 from) const;

private:
    /// `LoginConfig::RewardType`. Minutes are those of the offline income.
    enum class Kind { Money, MoneyMinutes, Diamonds, Car, PopularityMinutes };

    AnalyticsEvent::Awards Grant(Vec3 from) const;

    int dayIndex;
    Kind kind = Kind::MoneyMinutes;
    int number = 1;
};

}  // namespace game
