#pragma once

#include "game/framework/money/BigNumber.h"

namespace game {

/// What the player pays with. Each is kept by `GameDataMgr`.
enum class Currency { Money, Diamonds, Parts };

/// An amount of one currency. Diamonds and parts are whole counts far below the 64-bit range.
struct Price {
    static Price Money(BigNumber amount) { return {Currency::Money, std::move(amount)}; }
    static Price Money(std::int64_t amount) { return Money(GameUtils::NumToList(amount)); }
    static Price Diamonds(std::int64_t amount) { return {Currency::Diamonds, GameUtils::NumToList(amount)}; }
    static Price Parts(std::int64_t amount) { return {Currency::Parts, GameUtils::NumToList(amount)}; }

    Currency currency = Currency::Money;
    BigNumber amount;
};

}  // namespace game
