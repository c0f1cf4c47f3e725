#pragma once

#include <boost/describe/enum.hpp>
#include <cmath>
#include <numbers>

#include "game/framework/money/BigNumber.h"

namespace game {

BOOST_DEFINE_ENUM_CLASS(ChangeType, Linear, Easein, Easeout)

/// The shape of a number's run from one value to another.
template <class Number>
struct NumberRun {
    ChangeType type = ChangeType::Linear;
    Number startNum = 0;
    Number targetNum = 0;
    Seconds duration = 0;

    /// The offset from `startNum` after `time`, which must not pass `duration`. An integer is cut toward 0.
    Number ChangeText(Seconds time) const {
        const float progress = time / duration;
        const auto span = static_cast<float>(static_cast<double>(targetNum) - static_cast<double>(startNum));
        double offset = progress * span;
        if (type == ChangeType::Easein) offset = progress * (progress * span);
        if (type == ChangeType::Easeout) offset = std::sin(progress * std::numbers::pi / 2) * span;
        if constexpr (std::is_integral_v<Number>) return Saturate<Number>(offset);
        return static_cast<Number>(offset);
    }
};

using ChangeTypeBase = NumberRun<std::int64_t>;
using mChangeTypeBase = NumberRun<float>;

}  // namespace game
