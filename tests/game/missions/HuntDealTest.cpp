/*
 * Checks how a hand of four different cards is dealt around the picked one, and how amounts and
 * totals are capped. Statistical tests deal thousands of hands from a fixed seed and compare the
 * shares of the picked kind with the expected odds. Exact tests call the kind and amount functions
 * directly, or replay a deal on a second source with the same seed. Deal also updates the HuntData
 * it is given, whose chanceNum and isAd steer the late steps.
 */
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <set>

#include "game/missions/hunt/HuntDeal.h"

namespace game {
namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
// With 4000 deals a share near one half has a standard deviation of about 0.008, so a tolerance of
// 0.03 leaves more than three deviations.
constexpr int kDeals = 4000;

using Cards = std::array<HuntCardData, HuntDeal::kCards>;

void ExpectEachKindOnce(const Cards& cards) {
    std::set<CardType> kinds;
    for (const HuntCardData& card : cards) kinds.insert(card.cardType);
    EXPECT_EQ(kinds.size(), 4u);
}

/// Deals many picks of the same situation and counts the kind of the picked card.
std::map<CardType, int> PickedKinds(const HuntDeal::Pick& pick, const HuntData& start, RandomSource& random,
                                    HuntData* last = nullptr) {
    std::map<CardType, int> counts;
    for (int deal = 0; deal < kDeals; ++deal) {
        // Each deal needs its own copy: a shared one would gain a chanceNum with every late deal,
        // and the obstacle would soon be certain.
        HuntData hunt = start;
        const Cards cards = HuntDeal::Deal(pick, hunt, random);
        ExpectEachKindOnce(cards);
        ++counts[cards.at(static_cast<std::size_t>(pick.picked)).cardType];
        // Holds the state after one single deal, not the sum of all of them.
        if (last != nullptr) *last = hunt;
    }
    return counts;
}

double Share(const std::map<CardType, int>& counts, CardType type) {
    const auto found = counts.find(type);
    // A kind that was never picked has no entry and counts as a share of zero.
    return found == counts.end() ? 0 : static_cast<double>(found->second) / kDeals;
}

TEST(HuntDealTest, TheFirstPickIsNeverTheObstacleWhateverTheChance) {
    RandomSource random(7);
    for (int picked = 0; picked < HuntDeal::kCards; ++picked) {
        // A huntP of 1 makes the obstacle certain under the previous card in an early step, so a
        // count of zero shows that the first pick ignores it.
        const auto counts = PickedKinds({.picked = picked, .lastIndex = -1, .huntP = 1}, {}, random);
        EXPECT_EQ(Share(counts, CardType::BOMB), 0) << picked;
        for (const CardType reward : {CardType::DIAMOND, CardType::MONEY, CardType::PART})
            EXPECT_NEAR(Share(counts, reward), 1.0 / 3, 0.04) << picked;
    }
}

TEST(HuntDealTest, EarlyStepsHideTheObstacleWhereThePreviousPickWasWithTheConfiguredChance) {
    RandomSource random(11);
    // For a huntP of 0.4, card 2 gets the obstacle in 0.4 of the deals plus a quarter of the other
    // 0.6, which is 0.55; card 0 gets only that quarter, 0.15.
    struct Case {
        float huntP;
        int picked;
        double bomb;  ///< The share of picks that turn the obstacle.
    };
    // The chance puts it under the previous card; otherwise it lies anywhere, the previous card included.
    for (const Case& row : {Case{1, 2, 1}, Case{1, 3, 0}, Case{0, 2, 0.25}, Case{0.4f, 2, 0.4 + 0.6 / 4},
                            Case{0.4f, 0, 0.6 / 4}}) {
        // Step 5 is the last early one, since step 6 already follows the late odds.
        for (const int step : {2, 5}) {
            HuntData after;
            // The revive flag and a chanceNum of 3 would both change a late step's odds, so a deal
            // that used them here would miss the expected share.
            const auto counts =
                PickedKinds({.picked = row.picked, .lastIndex = 2, .stepNum = step, .huntP = row.huntP},
                            {.isAd = true, .chanceNum = 3}, random, &after);
            EXPECT_NEAR(Share(counts, CardType::BOMB), row.bomb, 0.03) << row.huntP << " " << row.picked;
            EXPECT_EQ(after.chanceNum, 3) << "the early steps leave the late odds alone";
        }
    }
}

TEST(HuntDealTest, LateStepsRaiseTheObstaclesChanceByATenthAPickAndAReviveSparesOnePick) {
    RandomSource random(5);
    HuntData hunt;
    const HuntDeal::Pick pick{.picked = 1, .lastIndex = 0, .stepNum = 6};
    // The chance climbs from 0.35 and reaches the cap at the eighth round (0.35 + 0.7 is over 1),
    // so the last two rounds check the cap.
    for (int late = 0; late < 9; ++late) {
        const double expected = std::min(1.0, 0.35 + 0.1 * late);
        HuntData after;
        const auto counts = PickedKinds(pick, hunt, random, &after);
        EXPECT_NEAR(Share(counts, CardType::BOMB), expected, 0.03) << late;
        // Money takes 7/13 of what the obstacle leaves: 0.65 x 7/13 = 0.35 in the first round.
        EXPECT_NEAR(Share(counts, CardType::MONEY), (1 - expected) * 7 / 13, 0.03) << late;
        EXPECT_EQ(after.chanceNum, late + 1);
        hunt.chanceNum = after.chanceNum;
    }

    // Without the revive, 20 late picks would make the obstacle certain.
    hunt.chanceNum = 20;
    hunt.isAd = true;
    HuntData after;
    const auto counts = PickedKinds(pick, hunt, random, &after);
    EXPECT_EQ(Share(counts, CardType::BOMB), 0);
    EXPECT_NEAR(Share(counts, CardType::MONEY), 0.6, 0.03);
    EXPECT_NEAR(Share(counts, CardType::DIAMOND), 0.2, 0.03);
    EXPECT_NEAR(Share(counts, CardType::PART), 0.2, 0.03);
    // The spared pick does not raise the count either.
    EXPECT_EQ(after.chanceNum, 20);
}

TEST(HuntDealTest, TheLateKindFollowsItsSinglePrecisionBounds) {
    struct Case {
        // 0.42307690f and 0.423076928f are neighbouring floats on either side of 5.5/13, so a
        // bound that is off by its last bit picks the wrong kind.
        float r;
        // After a revive the rewards fill the whole range, ending at 0.6, 0.8 and 1, so even a
        // draw of 1 is a part.
        bool afterRevive;
        // At 6 the rewards share only 0.05: money ends near 0.027 and parts at 0.05. At 7 nothing
        // is left, and even a draw of 0 is the obstacle.
        int chanceNum;
        CardType kind;
    };
    // With no late pick yet the shares end at 0.65 x 7/13 = 0.35, 0.5 and 0.65.
    for (const Case& row :
         {Case{0, false, 0, CardType::MONEY}, Case{0.349f, false, 0, CardType::MONEY},
          Case{0.351f, false, 0, CardType::DIAMOND}, Case{0.499f, false, 0, CardType::DIAMOND},
          Case{0.501f, false, 0, CardType::PART}, Case{0.649f, false, 0, CardType::PART},
          Case{0.651f, false, 0, CardType::BOMB}, Case{0.02f, false, 6, CardType::MONEY},
          Case{0.049f, false, 6, CardType::PART}, Case{0.051f, false, 6, CardType::BOMB},
          Case{0, false, 7, CardType::BOMB}, Case{0, false, 100, CardType::BOMB},
          // The shares add up before they scale: the diamonds end at a x (7/13 + 3/13), the parts at a.
          Case{0.42307690f, false, 1, CardType::DIAMOND}, Case{0.423076928f, false, 1, CardType::PART},
          Case{0.54999995f, false, 1, CardType::PART}, Case{0.55000001f, false, 1, CardType::BOMB},
          Case{0.599f, true, 7, CardType::MONEY}, Case{0.6f, true, 7, CardType::DIAMOND},
          Case{0.8f, true, 7, CardType::PART}, Case{1, true, 7, CardType::PART}}) {
        EXPECT_EQ(HuntDeal::LateKind(row.r, row.afterRevive, row.chanceNum), row.kind)
            << row.r << " " << row.afterRevive << " " << row.chanceNum;
    }
}

/// What the deal should draw, replayed on a twin of its source: kinds of a set drawn again while taken, and
/// each card's amount right after its kind.
struct Replay {
    // Must start from the same seed as the dealt source; one draw too many or too few shifts every
    // later card.
    RandomSource random;
    Cards cards;
    std::set<CardType> taken;

    // Needs a kind in the list that is not taken yet, or the loop never ends. Rejected draws
    // advance the source too, so they are part of the replay.
    void Give(int index, std::initializer_list<CardType> from, std::uint64_t popularity) {
        CardType type = CardType::BOMB;
        do {
            // The upper bound of the integer Range is exclusive: four kinds give the offsets 0 to
            // 3.
            type = *(from.begin() + random.Range(0, static_cast<int>(from.size())));
        } while (taken.contains(type));
        Put(index, type, popularity);
    }
    void Put(int index, CardType type, std::uint64_t popularity) {
        taken.insert(type);
        // Card takes the amount from the same source, so it has to run before the next kind is
        // drawn.
        cards.at(static_cast<std::size_t>(index)) = HuntDeal::Card(type, popularity, random);
    }
};

std::vector<std::pair<CardType, std::int64_t>> Contents(const Cards& cards) {
    std::vector<std::pair<CardType, std::int64_t>> contents;
    for (const HuntCardData& card : cards) contents.emplace_back(card.cardType, card.num);
    return contents;
}

TEST(HuntDealTest, EachCaseDrawsItsChanceKindsAndAmountsInTheirOrder) {
    const std::initializer_list<CardType> kAll{CardType::DIAMOND, CardType::MONEY, CardType::PART,
                                               CardType::BOMB};
    const std::initializer_list<CardType> kRewards{CardType::DIAMOND, CardType::MONEY, CardType::PART};
    constexpr std::uint64_t kPopularity = 130;
    // Many seeds bring up different runs of redraws and both outcomes of the 0.4 chance.
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        // The first pick: no chance drawn, the picked card first, then the others in index order.
        {
            RandomSource random(seed);
            HuntData hunt;
            const Cards cards = HuntDeal::Deal({.picked = 2, .popularity = kPopularity}, hunt, random);
            Replay replay{RandomSource(seed)};
            // The list without the obstacle keeps it away from the picked card; the others may
            // then draw it.
            replay.Give(2, kRewards, kPopularity);
            for (const int index : {0, 1, 3}) replay.Give(index, kAll, kPopularity);
            EXPECT_EQ(Contents(cards), Contents(replay.cards)) << seed;
        }
        // An early step: the chance, then the obstacle under the previous card or four cards of all kinds.
        for (const float huntP : {0.0f, 0.4f, 1.0f}) {
            RandomSource random(seed);
            HuntData hunt;
            const Cards cards = HuntDeal::Deal(
                {.picked = 0, .lastIndex = 3, .stepNum = 4, .huntP = huntP, .popularity = kPopularity}, hunt,
                random);
            Replay replay{RandomSource(seed)};
            // The chance is drawn even when huntP is 0 or 1, and the strict comparison means that
            // 0 never places the obstacle.
            if (replay.random.Range(0.0f, 1.0f) < huntP) {
                replay.Put(3, CardType::BOMB, kPopularity);
                // With the obstacle placed, three cards share three rewards, so each reward is
                // used once.
                for (const int index : {0, 1, 2}) replay.Give(index, kRewards, kPopularity);
            } else {
                // The picked card gets no special turn here; all four are drawn in index order.
                for (const int index : {0, 1, 2, 3}) replay.Give(index, kAll, kPopularity);
            }
            EXPECT_EQ(Contents(cards), Contents(replay.cards)) << seed << " " << huntP;
        }
        // A late step, after a revive or not: the chance, the picked card, then the others.
        for (const bool afterRevive : {false, true}) {
            RandomSource random(seed);
            HuntData hunt{.isAd = afterRevive, .chanceNum = 2};
            const Cards cards = HuntDeal::Deal(
                {.picked = 1, .lastIndex = 1, .stepNum = 9, .popularity = kPopularity}, hunt, random);
            Replay replay{RandomSource(seed)};
            // The chance is drawn as an argument, before Put draws the amount. The 2 is the
            // chanceNum from before the deal.
            replay.Put(1, HuntDeal::LateKind(replay.random.Range(0.0f, 1.0f), afterRevive, 2), kPopularity);
            for (const int index : {0, 2, 3}) replay.Give(index, kAll, kPopularity);
            EXPECT_EQ(Contents(cards), Contents(replay.cards)) << seed << " " << afterRevive;
        }
    }
}

TEST(HuntDealTest, AmountsStayInTheirRangesAndMoneyStopsAtTheLargestTotal) {
    RandomSource random(3);
    std::map<CardType, std::set<std::int64_t>> seen;
    for (int draw = 0; draw < 2000; ++draw) {
        for (const CardType type : {CardType::DIAMOND, CardType::MONEY, CardType::PART, CardType::BOMB})
            seen[type].insert(HuntDeal::Card(type, 120, random).num);
    }
    EXPECT_EQ(seen[CardType::DIAMOND], (std::set<std::int64_t>{1, 2, 3, 4}));
    // The popularity of 120 times 1, 2 or 3.
    EXPECT_EQ(seen[CardType::MONEY], (std::set<std::int64_t>{120, 240, 360}));
    // The set is sorted, so its ends are the least and greatest amounts; 41 values from 10 to 50
    // leave no gap.
    EXPECT_EQ(*seen[CardType::PART].begin(), 10);
    EXPECT_EQ(*seen[CardType::PART].rbegin(), 50);
    EXPECT_EQ(seen[CardType::PART].size(), 41u);
    EXPECT_EQ(seen[CardType::BOMB], (std::set<std::int64_t>{HuntCardData::kNoAmount}));

    // A popularity of the 64-bit range's top times 1 to 3 is still the largest total.
    for (const std::uint64_t popularity : {std::uint64_t{kMax}, std::numeric_limits<std::uint64_t>::max()}) {
        for (int draw = 0; draw < 20; ++draw)
            EXPECT_EQ(HuntDeal::Card(CardType::MONEY, popularity, random).num, kMax);
    }
    std::set<std::int64_t> halves;
    // One time this popularity fits, but twice it is kMax + 1, so both 2 and 3 end at kMax.
    for (int draw = 0; draw < 100; ++draw)
        halves.insert(HuntDeal::Card(CardType::MONEY, kMax / 2 + 1, random).num);
    EXPECT_EQ(halves, (std::set<std::int64_t>{kMax / 2 + 1, kMax}));
}

TEST(HuntDealTest, TotalsAndTheirMultiplesStopAtTheLargestValue) {
    HuntData hunt;
    hunt.Add({CardType::MONEY, kMax - 5});
    // Only 5 more fit, so adding 100 stops at the cap instead of overflowing.
    EXPECT_EQ(hunt.Add({CardType::MONEY, 100}), kMax);
    EXPECT_EQ(hunt.Add({CardType::DIAMOND, 4}), 4);
    // Totals are kept by kind, in the order diamonds, money, parts.
    EXPECT_EQ(hunt.rewardsNum, (std::array<std::int64_t, 3>{4, kMax, 0}));

    EXPECT_EQ(HuntDeal::Multiplied(40, 3), 120);
    // kMax is odd, so its half rounds down and doubling gives kMax - 1, the largest double that
    // needs no cap.
    EXPECT_EQ(HuntDeal::Multiplied(kMax / 2, 2), kMax - 1);
    EXPECT_EQ(HuntDeal::Multiplied(kMax / 2 + 1, 2), kMax);
    EXPECT_EQ(HuntDeal::Multiplied(kMax, 3), kMax);
}

}  // namespace
}  // namespace game
