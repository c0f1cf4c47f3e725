#pragma once

#include <array>
#include <boost/describe.hpp>

#include "game/Prelude.h"

namespace game {

/// The seven-day sign-in.
struct LoginData {
    static constexpr int kDays = 7;
    static constexpr int kNotStarted = -1;
    static constexpr int kUnlockLevel = 3;

    LoginData();

    int loginDay = kNotStarted;         ///< The current day, from 0.
    DateTime lastTime;                  ///< The network time at which it began.
    std::array<bool, kDays> getDays{};  ///< Claimed.

    /// The current day's place in the week; negative before the start.
    int DayIndex() const { return loginDay % kDays; }
    /// Whether the sign-in still runs: it is over for good once the seventh day is claimed.
    bool CouldSign() const;
    /// Whether the current day is waiting to be claimed.
    bool CanClaim() const;
    /// Whether any of the seven days is unclaimed.
    bool HasReward() const;
    /// For the red dot: a day that has come is unclaimed.
    bool IsTips() const;

    /// Starts a day at this launch's network time: the next one, or the current one again while it is
    /// unclaimed. False when the seventh has been offered at this time already.
    bool NewDay();
    /// Marks a day claimed.
    void OnGet(int dayIndex);
    void Reset() { getDays = {}; }
    void MineLastTime() { lastTime = lastTime.AddDays(-1); }
};
BOOST_DESCRIBE_STRUCT(LoginData, (), (loginDay, lastTime, getDays))

}  // namespace game
