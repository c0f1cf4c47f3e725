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

/// The clock of the day and night cycle.
struct NightTimeData {
    static constexpr float kDayLength = 1440;

    float curTime = 0;  ///< From 0, which is dawn, to `kDayLength`.
    SavedColor mainLightColor;
    SavedColor fg01Color;
    SavedColor fg02Color;
};
BOOST_DESCRIBE_STRUCT(NightTimeData, (), (curTime, mainLightColor, fg01Color, fg02Color))

}  // namespace game
