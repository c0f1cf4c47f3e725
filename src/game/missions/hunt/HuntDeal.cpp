/*
 * Draws what the four cards of a pick hide. Where the step's rule fixes a card, Deal places that
 * one first, then fills the free slots with the kinds left over, so each kind appears once. Give
 * writes a slot's kind and its card together, and Table tells which slots are free and which kinds
 * are used. LateKind turns one random number into a kind, with odds that depend on
 * `hunt.chanceNum`.
 */
#include "game/missions/hunt/HuntDeal.h"

#include <algorithm>
#include <limits>

namespace game {

namespace {

using Cards = std::array<HuntCardData, HuntDeal::kCards>;
using Kinds = std::initializer_list<CardType>;

constexpr Kinds kAllKinds{CardType::DIAMOND, CardType::MONEY, CardType::PART, CardType::BOMB};
constexpr Kinds kRewardKinds{CardType::DIAMOND, CardType::MONEY, CardType::PART};

constexpr std::int64_t kMaxAmount = std::numeric_limits<std::int64_t>::max();

// The late steps' odds, in single precision as they were tuned.
constexpr float kFirstLateBombChance = 0.35f;
constexpr float kBombChanceStep = 0.1f;
constexpr float kMoneyShare = 7.0f / 13.0f;
constexpr float kOtherShare = 3.0f / 13.0f;
constexpr float kMoneyAfterRevive = 0.6f;
constexpr float kDiamondsAfterRevive = 0.8f;

/// Slots that are not filled yet hold no kind.
struct Table {
    std::array<std::optional<CardType>, HuntDeal::kCards> kinds;

    // An empty slot compares unequal to every kind, so only filled ones match.
    bool Holds(CardType type) const { return std::ranges::find(kinds, type) != kinds.end(); }
};

/// A kind of `from` that no other card of the pick holds yet, drawn again until it is one.
CardType Remaining(const Table& table, Kinds from, RandomSource& random) {
    // Ends only if `from` still has a kind that the table lacks. Deal sees to that: once the
    // obstacle is placed, for example, three reward kinds meet three free slots.
    while (true) {
        const CardType type = *(from.begin() + random.Range(0, static_cast<int>(from.size())));
        if (!table.Holds(type)) return type;
    }
}

void Give(Table& table, Cards& cards, int index, CardType type, const HuntDeal::Pick& pick,
          RandomSource& random) {
    table.kinds.at(static_cast<std::size_t>(index)) = type;
    cards.at(static_cast<std::size_t>(index)) = HuntDeal::Card(type, pick.popularity, random);
}

/// The cards not filled yet, in index order, from `from`.
void FillTheRest(Table& table, Cards& cards, Kinds from, const HuntDeal::Pick& pick, RandomSource& random) {
    for (int index = 0; index < HuntDeal::kCards; ++index) {
        if (!table.kinds.at(static_cast<std::size_t>(index)))
            Give(table, cards, index, Remaining(table, from, random), pick, random);
    }
}

}  // namespace

HuntCardData HuntDeal::Card(CardType type, std::uint64_t popularity, RandomSource& random) {
    switch (type) {
        case CardType::DIAMOND: return {type, random.Range(1, 5)};
        case CardType::MONEY: {
            const auto factor = static_cast<std::uint64_t>(random.Range(1, 4));
            std::uint64_t amount = 0;
            // There are two limits: the product may overflow 64 unsigned bits, or fit there and
            // still pass the signed maximum. A popularity of 5e18 times 3 is 1.5e19, which fits
            // unsigned and is then cut to about 9.22e18.
            if (__builtin_mul_overflow(popularity, factor, &amount)) amount = kMaxAmount;
            return {type, static_cast<std::int64_t>(std::min<std::uint64_t>(amount, kMaxAmount))};
        }
        case CardType::PART: return {type, random.Range(10, 51)};
        case CardType::BOMB: break;
    }
    return {CardType::BOMB, HuntCardData::kNoAmount};
}

CardType HuntDeal::LateKind(float r, bool afterRevive, int chanceNum) {
    if (afterRevive) {
        if (r < kMoneyAfterRevive) return CardType::MONEY;
        return r < kDiamondsAfterRevive ? CardType::DIAMOND : CardType::PART;
    }
    // The shares add up before they scale, so that the parts end exactly at `a`.
    const float a = 1 - (kFirstLateBombChance + kBombChanceStep * static_cast<float>(chanceNum));
    // With chanceNum 0, `a` is 0.65: money below 0.35, diamonds below 0.5, parts below 0.65, the
    // obstacle from there on. From chanceNum 7, `a` is negative and the obstacle is certain.
    float share = kMoneyShare;
    if (r < a * share) return CardType::MONEY;
    share += kOtherShare;
    if (r < a * share) return CardType::DIAMOND;
    share += kOtherShare;
    if (r < a * share) return CardType::PART;
    return CardType::BOMB;
}

std::array<HuntCardData, HuntDeal::kCards> HuntDeal::Deal(const Pick& pick, HuntData& hunt,
                                                          RandomSource& random) {
    Table table;
    Cards cards;
    if (pick.lastIndex < 0) {
        // The picked slot takes its reward first, which leaves the obstacle to one of the other
        // three.
        Give(table, cards, pick.picked, Remaining(table, kRewardKinds, random), pick, random);
        FillTheRest(table, cards, kAllKinds, pick, random);
        return cards;
    }
    const float r = random.Range(0.0f, 1.0f);
    // `picked` plays no part in these steps: the player meets the obstacle only by having turned
    // the slot that holds it.
    if (pick.stepNum <= kLastEarlyStep) {
        if (r < pick.huntP) {
            Give(table, cards, pick.lastIndex, CardType::BOMB, pick, random);
            FillTheRest(table, cards, kRewardKinds, pick, random);
        } else {
            // The obstacle may still land on `lastIndex` here. With huntP 0.4 and even draws, its
            // whole chance of lying there is 0.4 + 0.6 / 4 = 0.55.
            FillTheRest(table, cards, kAllKinds, pick, random);
        }
        return cards;
    }
    Give(table, cards, pick.picked, LateKind(r, hunt.isAd, hunt.chanceNum), pick, random);
    // Counted after LateKind has read it, so the first late pick uses 0. A pick after a revive
    // leaves the odds where they were.
    if (!hunt.isAd) ++hunt.chanceNum;
    FillTheRest(table, cards, kAllKinds, pick, random);
    return cards;
}

std::int64_t HuntDeal::Multiplied(std::int64_t total, int multiplier) {
    std::int64_t product = 0;
    // Expects no negative factor, since an overflow in either direction answers the largest value.
    if (__builtin_mul_overflow(total, std::int64_t{multiplier}, &product)) return kMaxAmount;
    return product;
}

}  // namespace game
