/*
 * Sorts clock readings into phases and formats them as a time of day.
 */
#include "game/workshop/records/NightTimeData.h"

#include <fmt/format.h>

namespace game {

NightTimeType NightTimeData::Phase() const {
    if (curTime <= kDawnEnd) return NightTimeType::Dawn;
    if (curTime < kDusk) return NightTimeType::DayTime;
    return curTime < kNightfall ? NightTimeType::Dusk : NightTimeType::Night;
}

std::string NightTimeData::GetNightTime(float time) {
    constexpr float kMinutesBeforeDawn = 360;
    time += kMinutesBeforeDawn;
    // Past midnight the day starts over: a reading of 1100 becomes 1460, then 20, shown as
    // "00:20".
    if (time > kDayLength) time -= kDayLength;
    const auto minutes = static_cast<int>(time);
    return fmt::format("{:02}:{:02}", minutes / 60, minutes % 60);
}

}  // namespace game
