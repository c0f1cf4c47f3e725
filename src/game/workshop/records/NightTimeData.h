#pragma once

#include <boost/describe.hpp>

#include "game/Prelude.h"

namespace game {

struct SavedColor {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;
};
BOOST_DESCRIBE_STRUCT(SavedColor, (), (r, g, b, a))

enum class NightTimeType { Dawn, DayTime, Dusk, Night };

/// The clock of the day and night cycle.
struct NightTimeData {
    // Readings of the clock, which gains 1 in each real second
    static constexpr float kDawnEnd = 120;
    static constexpr float kNoon = 360;
    static constexpr float kDusk = 720;
    static constexpr float kNightfall = 960;
    static constexpr float kDayLength = 1440;

    float curTime = 0;  ///< From 0, which is dawn, to `kDayLength`.
    SavedColor mainLightColor;
    SavedColor fg01Color;
    SavedColor fg02Color;

    NightTimeType Phase() const;
    /// A reading as the time of day: 0 is "06:00".
    static std::string GetNightTime(float time);
};
BOOST_DESCRIBE_STRUCT(NightTimeData, (), (curTime, mainLightColor, fg01Color, fg02Color))

}  // namespace game
