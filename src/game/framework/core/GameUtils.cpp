/*
 * Turns local clock readings into whole-second stamps, formats durations and makes weighted draws.
 */
#include "game/framework/core/GameUtils.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/Random.h"
#include "engine/platform/Platform.h"

namespace game::GameUtils {

namespace {

std::int64_t Stamp(DateTime local) {
    // The epoch is converted to local time as well, because `local` is a local reading and the two
    // must share a zone to be subtracted.
    const DateTime epoch = Platform::Current().application->ToLocalTime(DateTime(1970, 1, 1));
    return (local - epoch).milliseconds / 1000;
}

}  // namespace

std::int64_t CurTimeLong() {
    return Stamp(Time::Now());
}

std::int64_t ZeroTimeLong() {
    return Stamp(Time::Now().Date());
}

std::string GetHMSTime(Seconds time) {
    const float hours = std::floor(time / 3600);
    const float minutes = std::floor(time / 60 - hours * 60);
    const float seconds = std::floor(time - minutes * 60 - hours * 3600);
    return fmt::format("{:02.0f}:{:02.0f}:{:02.0f}", hours, minutes, seconds);
}

int GetChance(const OrderedMap<int, int>& weights) {
    int total = 0;
    for (const auto& [key, weight] : weights) total += weight;

    int draw = Random::Range(0, total);
    // Walks the weights as adjoining stretches: with weights 30 and 70, a draw of 45 passes the
    // first, becomes 15 and falls in the second.
    for (const auto& [key, weight] : weights) {
        if (draw < weight) return key;
        draw -= weight;
    }
    return 0;
}

}  // namespace game::GameUtils
