/*
 * Does arithmetic on amounts held as base-1000 groups, and converts them to and from integers and
 * text. Sums and differences are formed group by group; one pass from the bottom then carries and
 * borrows, until only the top group can be negative or too large. Comparison is a subtraction
 * followed by a look at the sign. The text output trims zero groups off the top first, because
 * parsing and addition can leave them there.
 */
#include "game/framework/money/BigNumber.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <ranges>
#include <stdexcept>

namespace game {

namespace {

constexpr int kBase = 1000;
constexpr std::size_t kGroupDigits = 3;
/// Amounts of up to this many groups are shown in full.
constexpr std::size_t kPlainGroups = 2;
/// Keeps a group times the factor, plus its carries, within single precision's range.
constexpr float kLargestFactor = 1e30f;

int GroupAt(const BigNumber& amount, std::size_t index) {
    return index < amount.groups.size() ? amount.groups[index] : 0;
}

/// `a + sign * b`, group by group and without carrying.
std::vector<int> Combine(const BigNumber& a, int sign, const BigNumber& b) {
    // At least one group, since `Add` reads the top one even when both amounts have none.
    std::vector<int> groups(std::max({a.groups.size(), b.groups.size(), std::size_t{1}}));
    for (std::size_t i = 0; i < groups.size(); ++i) groups[i] = GroupAt(a, i) + sign * GroupAt(b, i);
    return groups;
}

/// Brings every group below the top into 0 to 999.
void CarryAndBorrow(std::vector<int>& groups) {
    for (std::size_t i = 0; i + 1 < groups.size(); ++i) {
        // The remainder of a negative number is never positive in C++, hence the second step. For
        // 1000 - 1 the groups {-1, 1} become {999, 0}: -1 leaves 999 here and passes -1 up.
        const int kept = (groups[i] % kBase + kBase) % kBase;
        groups[i + 1] += (groups[i] - kept) / kBase;
        groups[i] = kept;
    }
}

BigNumber Trimmed(std::vector<int> groups) {
    while (!groups.empty() && groups.back() == 0) groups.pop_back();
    return groups.empty() ? BigNumber() : BigNumber{std::move(groups)};
}

/// The suffix of 1000 to the given power: "k", "m", "b", "t", then "aa" to "az", "ba" and so on.
std::string Suffix(std::size_t power) {
    constexpr std::string_view kNamed[] = {"", "k", "m", "b", "t"};
    constexpr std::size_t kLetters = 26;
    if (power < std::size(kNamed)) return std::string(kNamed[power]);

    // Power 5 gives "aa", 31 gives "ba" and 680 gives "zz"; 681 falls back to "e2043".
    const std::size_t index = power - std::size(kNamed);
    if (index >= kLetters * kLetters) return fmt::format("e{}", power * kGroupDigits);
    return {static_cast<char>('a' + index / kLetters), static_cast<char>('a' + index % kLetters)};
}

}  // namespace

bool BigNumber::IsZero() const {
    return std::ranges::all_of(groups, [](int group) { return group == 0; });
}

bool BigNumber::IsWellFormed() const {
    for (std::size_t i = 0; i < groups.size(); ++i) {
        // A borrow can take the top group down to -1000: 0 - 999001 gives {999, -1000}.
        const int lowest = i + 1 == groups.size() ? -kBase : 0;
        if (groups[i] < lowest || groups[i] >= kBase) return false;
    }
    return true;
}

namespace GameUtils {

BigNumber StrToList(std::string_view digits) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    // Text of blanks alone ends up empty: `min` caps npos here, and npos + 1 wraps to 0 below. The
    // result then has no groups, which counts as zero.
    digits.remove_prefix(std::min(digits.find_first_not_of(kBlanks), digits.size()));
    digits = digits.substr(0, digits.find_last_not_of(kBlanks) + 1);
    if (digits.find_first_not_of("0123456789") != std::string_view::npos) {
        throw std::invalid_argument(fmt::format("\"{}\" is not an amount of money", digits));
    }

    std::vector<int> groups;
    while (!digits.empty()) {
        // Cut from the right, so "1234567" gives {567, 234, 1}. Leading zeros are kept: "0001"
        // gives {1, 0}.
        const std::size_t length = std::min(digits.size(), kGroupDigits);
        int group = 0;
        for (const char digit : digits.substr(digits.size() - length)) group = group * 10 + (digit - '0');
        groups.push_back(group);
        digits.remove_suffix(length);
    }
    return {std::move(groups)};
}

BigNumber NumToList(std::int64_t number) {
    std::vector<int> groups;
    for (; number > 0; number /= kBase) groups.push_back(static_cast<int>(number % kBase));
    return Trimmed(std::move(groups));
}

std::int64_t ListToNum(const BigNumber& amount) {
    using Limits = std::numeric_limits<std::int64_t>;
    std::int64_t number = 0;
    // From the top down, so the sign comes first: {1, -1} gives -1, then -1000 + 1 = -999.
    for (const int group : amount.groups | std::views::reverse) {
        if (__builtin_mul_overflow(number, kBase, &number) ||
            __builtin_add_overflow(number, group, &number)) {
            return amount.IsNegative() ? Limits::min() : Limits::max();
        }
    }
    return number;
}

BigNumber Add(const BigNumber& num1, const BigNumber& num2) {
    std::vector<int> groups = Combine(num1, +1, num2);
    CarryAndBorrow(groups);
    // Two top groups and a carry come to 1999 at most, so one more group is enough: 999 + 1 goes
    // from {1000} to {0, 1}.
    if (groups.back() >= kBase) {
        groups.push_back(0);
        CarryAndBorrow(groups);
    }
    return {std::move(groups)};
}

BigNumber Sub(const BigNumber& num1, const BigNumber& num2) {
    std::vector<int> groups = Combine(num1, -1, num2);
    CarryAndBorrow(groups);
    return Trimmed(std::move(groups));
}

// A negative `num2` becomes zero, so it takes nothing off and adds nothing.
BigNumber Sub(const BigNumber& num1, std::int64_t num2) {
    return Sub(num1, NumToList(num2));
}

BigNumber Mult(const BigNumber& num1, float num2) {
    // Written this way round so that not-a-number gives zero as well.
    if (!(num2 > 0)) return {};
    const float factor = std::min(num2, kLargestFactor);

    std::vector<float> scaled;
    for (const int group : num1.groups) scaled.push_back(static_cast<float>(group) * factor);

    // Fractions spill downward; only the lowest group keeps its own, to be rounded up.
    for (std::size_t i = scaled.size(); i-- > 1;) {
        // For 1250 x 1.1, the top group's 1.1 keeps 1 and sends 0.1 x 1000 down to the 275 below.
        // In single precision the sum lies just above 375, so it is later rounded up to 376.
        const float whole = std::floor(scaled[i]);
        scaled[i - 1] += (scaled[i] - whole) * kBase;
        scaled[i] = whole;
    }

    std::vector<int> groups;
    for (std::size_t i = 0; i < scaled.size(); ++i) {
        // In double precision the quotient and the remainder of a float agree with each other.
        const double whole = std::ceil(scaled[i]);
        const auto carry = static_cast<float>(std::floor(whole / kBase));
        if (carry > 0) {
            // The loop goes on to visit the group appended here, so a large carry spreads further:
            // 5 x 1000000 becomes {0, 0, 5}.
            if (i + 1 == scaled.size()) scaled.push_back(0);
            scaled[i + 1] += carry;
        }
        groups.push_back(static_cast<int>(std::fmod(whole, kBase)));
    }
    return Trimmed(std::move(groups));
}

bool Compare(const BigNumber& first, const BigNumber& second) {
    return !Sub(first, second).IsNegative();
}

bool Compare(const BigNumber& first, std::int64_t second) {
    return Compare(first, NumToList(second));
}

bool Compare(const BigNumber& first, std::string_view second) {
    return Compare(first, StrToList(second));
}

bool Compare(std::string_view first, std::string_view second) {
    return Compare(StrToList(first), StrToList(second));
}

std::string ListToStr(const BigNumber& amount) {
    if (amount.IsNegative()) return "-" + ListToStr(Sub(BigNumber(), amount));
    const std::vector<int> groups = Trimmed(amount.groups).groups;
    if (groups.size() <= kPlainGroups) return NumToStr(ListToNum(amount));

    // Cut off, not rounded: 1999999 reads "1.99m".
    const int hundredths = groups[groups.size() - 2] / 10;
    std::string text = fmt::format("{}.{:02}", groups.back(), hundredths);
    // The point stops the stripping, so "100.00" becomes "100." and then "100".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text + Suffix(groups.size() - 1);
}

std::string StrToStr(std::string_view digits) {
    return ListToStr(StrToList(digits));
}

std::string ListToDigits(const BigNumber& amount) {
    if (amount.IsNegative()) return "-" + ListToDigits(Sub(BigNumber(), amount));
    const std::vector<int> groups = Trimmed(amount.groups).groups;
    std::string digits = std::to_string(groups.back());
    // Without the padding, {5, 1} would read "15" instead of "1005".
    for (std::size_t i = groups.size() - 1; i-- > 0;) digits += fmt::format("{:03}", groups[i]);
    return digits;
}

std::string NumToStr(std::int64_t number) {
    return std::to_string(number);
}

std::string GetNumToStr(double number) {
    // At most 15 significant digits, so 0.1 + 0.2 reads "0.3". From 1E+15 on, the text has an
    // exponent.
    return fmt::format("{:.15G}", number);
}

}  // namespace GameUtils

}  // namespace game
