#pragma once

#include <boost/describe.hpp>

#include "game/Prelude.h"

namespace game {

/// The saved state of the two ad buffs.
struct AdData {
    // The last save while each buff ran
    DateTime speedlastTime;
    DateTime moneylastTime;
    // The start of the time that is not yet counted as used
    DateTime openSpeedBuffTime;
    DateTime openMoneyTime;
    // Seconds used
    float speedBuffTimes = 0;
    float moneyBuffTimes = 0;

    bool hasSpeedBuff = false;
    bool hasMoneyBuff = false;
    int nReward = 0;  ///< Videos watched to the end, ever.

    /// How much faster jobs, workers and cars are.
    float SpeedFactor() const { return hasSpeedBuff ? 2.0f : 1.0f; }
    /// Books the whole seconds that each running buff has run since they were last booked.
    void CountUsedTime(DateTime now);
    /// After an absence, which uses nothing up.
    void ResumeCounting(DateTime now) { openSpeedBuffTime = openMoneyTime = now; }
};
BOOST_DESCRIBE_STRUCT(AdData, (),
                      (speedlastTime, moneylastTime, openSpeedBuffTime, openMoneyTime, speedBuffTimes,
                       moneyBuffTimes, hasSpeedBuff, hasMoneyBuff, nReward))

}  // namespace game
