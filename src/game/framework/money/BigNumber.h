#pragma once

#include <concepts>
#include <cstdint>
#include <limits>

#include "game/Prelude.h"

namespace game {

/// An amount of money of any size. The default is zero; `GameUtils` below makes and combines them.
struct BigNumber {
    /// Base-1000 digits, lowest first. Only a subtraction gives a negative amount: its top group
    /// carries the sign. No groups at all count as zero.
    std::vector<int> groups{0};

    bool IsNegative() const { return !groups.empty() && groups.back() < 0; }
    bool IsZero() const;
    /// Whether every group is in its range.
    bool IsWellFormed() const;

    /// Group for group, so "0001" differs from "1". `GameUtils::Compare` compares values.
    bool operator==(const BigNumber&) const = default;
};

/// Truncates toward zero and stops at the ends of `Whole`; not-a-number gives 0. Every real amount
/// that becomes a whole one goes through this, since a plain cast is undefined out of range.
template <std::integral Whole = std::int64_t>
constexpr Whole Saturate(double amount) {
    using Limits = std::numeric_limits<Whole>;
    if (amount >= static_cast<double>(Limits::max())) return Limits::max();
    if (amount <= static_cast<double>(Limits::min())) return Limits::min();
    return amount == amount ? static_cast<Whole>(amount) : 0;
}

/// A sum that stops at the ends of `Whole`.
template <std::integral Whole>
constexpr Whole SaturatingAdd(Whole a, std::type_identity_t<Whole> b) {
    Whole sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<Whole>::max() : std::numeric_limits<Whole>::min();
}

namespace GameUtils {

/// Decimal digits, with blanks allowed around them. Throws `std::invalid_argument` on anything else.
BigNumber StrToList(std::string_view digits);
/// A negative number gives zero.
BigNumber NumToList(std::int64_t number);
/// Stops at the ends of the 64-bit range.
std::int64_t ListToNum(const BigNumber& amount);

/// Plain arithmetic. Money that the player earns goes through `GameDataMgr::EarnMoney`, which also
/// tells the missions and analytics.
BigNumber Add(const BigNumber& num1, const BigNumber& num2);
BigNumber Sub(const BigNumber& num1, const BigNumber& num2);
BigNumber Sub(const BigNumber& num1, std::int64_t num2);
/// In single precision and rounded up, so 1250 x 1.1 gives 1376. A factor below zero gives zero.
BigNumber Mult(const BigNumber& num1, float num2);

/// Whether the first is at least the second.
bool Compare(const BigNumber& first, const BigNumber& second);
bool Compare(const BigNumber& first, std::int64_t second);
bool Compare(const BigNumber& first, std::string_view second);
bool Compare(std::string_view first, std::string_view second);

/// What the player reads: plain digits below a million, then "1.23m", "12.34b", "1aa".
std::string ListToStr(const BigNumber& amount);
std::string StrToStr(std::string_view digits);
/// Every digit, as `StrToList` reads them.
std::string ListToDigits(const BigNumber& amount);
/// Plain counts, without a suffix.
std::string NumToStr(std::int64_t number);
std::string GetNumToStr(double number);

}  // namespace GameUtils

}  // namespace game
