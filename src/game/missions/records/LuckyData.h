#pragma once

#include <boost/describe.hpp>

#include "game/Prelude.h"

namespace game {

/// How a spin of the lucky wheel was paid for.
BOOST_DEFINE_ENUM_CLASS(TurnState, None, AD, Diam)

/// Today's spins of the lucky wheel.
struct LuckyData {
    static constexpr int kAdLimit = 10;  ///< Video spins a day.
    static constexpr int kNoPrize = -1;

    int chanceNum = 0;                  ///< The next spin's position in the price table.
    DateTime updateTime = Time::Now();  ///< The last spin.
    int adCount = 0;
    /// The prize row of a spin that has begun and is not paid yet, and how it was paid for. Saved with
    /// the diamonds that the spin takes and cleared in the frame that pays it, so that a game that ends
    /// while the wheel turns still pays the prize, once.
    int owedIndex = kNoPrize;
    TurnState owedState = TurnState::None;

    /// The record as the wheel finds it when it opens, with `prices` price rows: held at the last row,
    /// and a new one on a later local date (the spin owed, if any, stays owed).
    void Open(int prices, DateTime now);
    bool CanWatchAd() const { return adCount < kAdLimit; }
    /// Seconds before a video spin may start, `cdMinutes` after the last spin; 0 for the day's first.
    double CooldownLeft(int cdMinutes, DateTime now) const;
    bool IsOwed() const { return owedIndex != kNoPrize; }
    /// A spin of prize row `index` has begun.
    void Owe(int index, TurnState paid);
    /// The spin owed is paid: the next price row, the cooldown from now, a video counted.
    void Count(int prices, DateTime now);
};
BOOST_DESCRIBE_STRUCT(LuckyData, (), (chanceNum, updateTime, adCount, owedIndex, owedState))

}  // namespace game
