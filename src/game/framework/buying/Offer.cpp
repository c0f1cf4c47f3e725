/*
 * Adds up a purchase's prices by currency and finds the first reason to refuse it, reading the
 * player's data without changing it.
 */
#include "game/framework/buying/Offer.h"

#include "game/data/GameDataMgr.h"

namespace game {

namespace {

constexpr Refusal ShortOf(Currency currency) {
    switch (currency) {
        case Currency::Money: return Refusal::NeedsMoney;
        case Currency::Diamonds: return Refusal::NeedsDiamonds;
        case Currency::Parts: return Refusal::NeedsParts;
    }
    return Refusal::NeedsMoney;
}

}  // namespace

BigNumber Terms::Amount(Currency currency) const {
    BigNumber sum;
    for (const Price& price : prices) {
        // Prices of 300 and 200 in the same currency give 500; other currencies are passed over.
        if (price.currency == currency) sum = GameUtils::Add(sum, price.amount);
    }
    return sum;
}

std::optional<Refusal> Check(const Terms& terms) {
    // A finished offer answers `AtTop` even when the player also lacks the level or the money.
    if (terms.isAtTop) return Refusal::AtTop;
    if (!terms.isOpen) return Refusal::NotOpenYet;
    if (GameDataMgr::Instance().Level() < terms.needLevel) return Refusal::NeedsLevel;
    for (const Price& price : terms.prices) {
        if (!Wallet::Has(price)) return ShortOf(price.currency);
    }
    return std::nullopt;
}

}  // namespace game
