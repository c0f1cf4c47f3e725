#pragma once

#include <random>

#include "drive/Hand.h"

namespace drive {

/// Random taps, double taps, holds and drags, half of them on whatever answers a press. Its chance is its
/// own, from the seed, so one seed gives the same run twice.
class Monkey {
public:
    Monkey(DrivenGame& game, Hand& hand, std::uint64_t seed) : game(game), hand(hand), chance(seed) {}

    /// Throws `Failure` when a currency falls below zero.
    void Play(double seconds);

private:
    Vec2 AnyPoint();
    double Between(double low, double high) { return std::uniform_real_distribution(low, high)(chance); }

    DrivenGame& game;
    Hand& hand;
    std::mt19937_64 chance;
};

/// Throws `Failure` when money, diamonds or parts are below zero.
void RequireSoundCurrencies();

}  // namespace drive
