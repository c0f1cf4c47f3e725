/*
 * Finds a function by name in one constant table, checks the number of arguments against the row's
 * range and calls it. CallBuiltIn makes that check before the call, so the functions index their
 * arguments without testing the required count again. Text becomes a number only inside the
 * functions, where Value::Number throws if it can't.
 */
#include "pack/expand/Functions.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "pack/core/Cache.h"

namespace pack {
namespace {

using Arguments = std::span<const Value>;

// Sine, cosine and tangent take degrees, and atan2 gives them back, y first: atan2(1, 1) is 45.
constexpr double kDegree = std::numbers::pi / 180;
constexpr std::size_t kAny = SIZE_MAX;

// The second argument counts decimals and may be negative: round(1234, -2) scales by 0.01, rounds
// 12.34 to 12 and gives 1200.
Value Round(Arguments a) {
    const double scale = a.size() > 1 ? std::pow(10, a[1].Number()) : 1;
    return std::round(a[0].Number() * scale) / scale;
}

Value Significant(Arguments a) {
    const double number = a[0].Number();
    // The logarithm of zero is minus infinity, so zero has to leave early.
    if (number == 0) return 0.0;
    const double dropped = std::floor(std::log10(std::abs(number))) + 1 - a[1].Number();
    // The unit is at least 1, so only digits before the point are dropped: sig(1234, 2) has the
    // unit 100 and gives 1200, while sig(12.34, 3) gives 12.
    const double unit = std::pow(10, std::max(dropped, 0.0));
    return std::round(number / unit) * unit;
}

Value Pick(Arguments a) {
    const double index = std::floor(a[0].Number());
    // Choices count from 0 and start behind the index itself. The negated test also catches NaN,
    // and it runs on doubles because converting one that is out of range to an integer is
    // undefined.
    if (!(index >= 0 && index + 1 < static_cast<double>(a.size()))) {
        throw std::invalid_argument(fmt::format("pick has no choice {}", index));
    }
    return a[static_cast<std::size_t>(index) + 1];
}

Value Rand(Arguments seeds) {
    std::string key;
    // The comma keeps lists of seeds apart: (1, 23) gives "1,23," and (12, 3) gives "12,3,".
    for (const Value& seed : seeds) key += seed.Text() + ',';
    constexpr std::size_t kDigits = 8;
    // Eight hex digits are 32 bits, so the quotient is at least 0 and below 1: "80000000" gives
    // 0.5.
    return static_cast<double>(std::stoul(Digest(key).substr(0, kDigits), nullptr, 16)) / 0x1p32;
}

struct BuiltIn {
    std::string_view name;
    std::size_t fewest;
    std::size_t most;
    Value (*call)(Arguments);
};

// A row's lower limit must cover every argument that its function reads untested. The functions
// min and max need one because an empty range has no smallest element. In clamp the upper bound is
// applied last and wins over a larger lower one.
constexpr BuiltIn kBuiltIns[] = {
    {"sin", 1, 1, [](Arguments a) -> Value { return std::sin(a[0].Number() * kDegree); }},
    {"cos", 1, 1, [](Arguments a) -> Value { return std::cos(a[0].Number() * kDegree); }},
    {"tan", 1, 1, [](Arguments a) -> Value { return std::tan(a[0].Number() * kDegree); }},
    {"atan2", 2, 2, [](Arguments a) -> Value { return std::atan2(a[0].Number(), a[1].Number()) / kDegree; }},
    {"min", 1, kAny, [](Arguments a) -> Value { return std::ranges::min(a, {}, &Value::Number).Number(); }},
    {"max", 1, kAny, [](Arguments a) -> Value { return std::ranges::max(a, {}, &Value::Number).Number(); }},
    {"abs", 1, 1, [](Arguments a) -> Value { return std::abs(a[0].Number()); }},
    {"floor", 1, 1, [](Arguments a) -> Value { return std::floor(a[0].Number()); }},
    {"ceil", 1, 1, [](Arguments a) -> Value { return std::ceil(a[0].Number()); }},
    {"sqrt", 1, 1, [](Arguments a) -> Value { return std::sqrt(a[0].Number()); }},
    {"exp", 1, 1, [](Arguments a) -> Value { return std::exp(a[0].Number()); }},
    {"log", 1, 1, [](Arguments a) -> Value { return std::log(a[0].Number()); }},
    {"pow", 2, 2, [](Arguments a) -> Value { return std::pow(a[0].Number(), a[1].Number()); }},
    {"clamp", 3, 3,
     [](Arguments a) -> Value { return std::min(std::max(a[0].Number(), a[1].Number()), a[2].Number()); }},
    {"lerp", 3, 3,
     [](Arguments a) -> Value { return std::lerp(a[0].Number(), a[1].Number(), a[2].Number()); }},
    {"round", 1, 2, Round},
    {"sig", 2, 2, Significant},
    {"pick", 2, kAny, Pick},
    {"rand", 1, kAny, Rand},
};

}  // namespace

Value CallBuiltIn(std::string_view name, Arguments arguments) {
    const auto* function = std::ranges::find(kBuiltIns, name, &BuiltIn::name);
    if (function == std::end(kBuiltIns))
        throw std::invalid_argument(fmt::format("unknown function {}", name));
    if (arguments.size() < function->fewest || arguments.size() > function->most) {
        throw std::invalid_argument(fmt::format("{} does not take {} arguments", name, arguments.size()));
    }
    return function->call(arguments);
}

}  // namespace pack
