/*
 * Exercises the big-number helpers, in which an amount is a list of base-1000 groups with the
 * lowest group first. Text and 64-bit integers are turned into such lists, calculated with, and
 * turned back into digits, short display text or integers. Fixed cases pin the edges, and a seeded
 * random run compares the list arithmetic with plain integer arithmetic.
 */
#include <gmock/gmock.h>

#include "engine/core/Random.h"
#include "game/framework/money/BigNumber.h"

namespace game {

namespace {

using namespace GameUtils;
using Groups = std::vector<int>;
using Limits = std::numeric_limits<std::int64_t>;

TEST(BigNumber, ReadsDigitsAndNothingElse) {
    EXPECT_EQ(StrToList("1234567").groups, (Groups{567, 234, 1}));
    EXPECT_EQ(StrToList(" 42\t").groups, Groups{42});
    // Leading zeros keep their group: six digits make two groups, so the upper one stays as 0.
    EXPECT_EQ(StrToList("000001").groups, (Groups{1, 0}));
    EXPECT_EQ(Add(StrToList(""), StrToList(" ")).groups, Groups{0});
    for (const char* text : {"-5", "1.5", "1e9", "1 000"})
        EXPECT_THROW(StrToList(text), std::invalid_argument) << text;
}

TEST(BigNumber, AgreesWithWholeNumberArithmetic) {
    RandomSource random(7);
    // Builds up to six groups, because the upper bound of Range is exclusive. Values therefore
    // stay below 10^18, and the sum of two fits in 64 bits. A group is 0, 999 or random with equal
    // chance, so carries and borrows through several groups come up often.
    const auto draw = [&] {
        std::int64_t number = 0;
        for (int groups = random.Range(0, 7); groups > 0; --groups) {
            const int group[] = {0, 999, random.Range(0, 1000)};
            number = number * 1000 + group[random.Range(0, 3)];
        }
        return number;
    };
    for (int i = 0; i < 2000; ++i) {
        const std::int64_t a = draw();
        const std::int64_t b = draw();
        ASSERT_EQ(Add(NumToList(a), NumToList(b)), NumToList(a + b)) << a << " + " << b;
        ASSERT_EQ(ListToDigits(Sub(NumToList(a), b)), std::to_string(a - b)) << a << " - " << b;
        ASSERT_EQ(Compare(NumToList(a), b), a >= b) << a << " >= " << b;
    }
    // A negative result keeps its sign in the top group only: 999 + 999 * 1000 - 2 * 1000000 =
    // -1000001.
    EXPECT_EQ(Sub(NumToList(1'000'000), 2'000'001).groups, (Groups{999, 999, -2}));
}

TEST(BigNumber, MultipliesInSinglePrecisionAndRoundsUp) {
    // 1.1f lies slightly above 1.1, so 1250 times it is just over 1375 and rounds up to 1376.
    // Zero, negative and NaN factors give zero.
    const std::tuple<std::int64_t, float, std::int64_t> cases[] = {
        {5, 0.5f, 3},           {1, 0.1f, 1},         {1250, 1.1f, 1376}, {1'000'000, 0.9f, 900'000},
        {999, 1.0005f, 1000},   {8, 1e6f, 8'000'000}, {123, 0, 0},        {123, -1, 0},
        {123, std::nanf(""), 0}};
    for (const auto& [amount, factor, product] : cases) {
        EXPECT_EQ(Mult(NumToList(amount), factor), NumToList(product)) << amount << " x " << factor;
    }
    EXPECT_TRUE(Mult(NumToList(999'999), std::numeric_limits<float>::infinity()).IsWellFormed());
}

TEST(BigNumber, ShowsTruncatedHundredthsFromAMillionOn) {
    // Decimals are cut, not rounded, and trailing zeros go: 1009999 is 1.00 million and shows as
    // 1m. Two-letter units start at 10^15 with aa and count in base 26, so 10^168, 51 units
    // further on, is bz.
    const std::pair<std::string, std::string> cases[] = {{"999999", "999999"},
                                                         {"0000001", "1"},
                                                         {"1000000", "1m"},
                                                         {"1100000", "1.1m"},
                                                         {"1009999", "1m"},
                                                         {"1999999", "1.99m"},
                                                         {"100050000", "100.05m"},
                                                         {"100000000", "100m"},
                                                         {"12345678901", "12.34b"},
                                                         {"1" + std::string(15, '0'), "1aa"},
                                                         {"1" + std::string(168, '0'), "1bz"}};
    for (const auto& [digits, shown] : cases) EXPECT_EQ(StrToStr(digits), shown);
    EXPECT_EQ(GetNumToStr(1200000), "1200000");
    EXPECT_EQ(GetNumToStr(2.5), "2.5");
}

TEST(BigNumber, ConversionsStopAtTheEndsOfTheRange) {
    EXPECT_EQ(ListToNum(NumToList(Limits::max() - 1)), Limits::max() - 1);
    // This is one more than the largest 64-bit value.
    EXPECT_EQ(ListToNum(StrToList("9223372036854775808")), Limits::max());
    EXPECT_EQ(ListToNum(StrToList(std::string(60, '9'))), Limits::max());
    EXPECT_EQ(Saturate(1e30), Limits::max());
    EXPECT_EQ(Saturate<int>(-1e30), std::numeric_limits<int>::min());
    EXPECT_EQ(Saturate(std::nan("")), 0);
    EXPECT_EQ(SaturatingAdd(Limits::max(), 1), Limits::max());
}

}  // namespace

}  // namespace game
