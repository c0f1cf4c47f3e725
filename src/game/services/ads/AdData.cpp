#include "game/services/ads/AdData.h"

#include <cmath>

namespace game {

namespace {

void Count(DateTime now, DateTime& open, DateTime& lastSave, float& usedSeconds) {
    lastSave = now;
    if (now < open) open = now;
    // The part of a second stays uncounted, or frequent saves would never use a buff up.
    const double seconds = std::floor((now - open).TotalSeconds());
    usedSeconds += static_cast<float>(seconds);
    open = open.AddSeconds(seconds);
}

}  // namespace

void AdData::CountUsedTime(DateTime now) {
    if (hasSpeedBuff) Count(now, openSpeedBuffTime, speedlastTime, speedBuffTimes);
    if (hasMoneyBuff) Count(now, openMoneyTime, moneylastTime, moneyBuffTimes);
}

}  // namespace game
