#pragma once

#include <array>
#include <boost/describe.hpp>

#include "game/Prelude.h"

namespace game {

/// The seven-day sign-in.
struct LoginData {
    static constexpr int kDays = 7;
    static constexpr int kNotStarted = -1;

    LoginData();

    int loginDay = kNotStarted;         ///< The current day, from 0.
    DateTime lastTime;                  ///< The network time at which it began.
    std::array<bool, kDays> getDays{};  ///< Claimed.
};
BOOST_DESCRIBE_STRUCT(LoginData, (), (loginDay, lastTime, getDays))

}  // namespace game
