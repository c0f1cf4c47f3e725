/*
 * Converts between the three kinds of content. AsNumber decides what counts as a number, Number
 * turns its empty result into an exception, and IsTrue falls back on whether there is any text.
 * Text goes the other way and refuses infinity and NaN, so neither gets written out.
 */
#include "pack/expand/Value.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace pack {

std::optional<double> Value::AsNumber() const {
    if (const auto* number = std::get_if<double>(&content)) return *number;
    if (const auto* flag = std::get_if<bool>(&content)) return *flag;

    const auto& text = std::get<std::string>(content);
    if (text == "true" || text == "false") return text == "true";
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up, so "12px" is no number. The last test is for "inf" and
    // "nan", which from_chars accepts.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

double Value::Number() const {
    if (const auto number = AsNumber()) return *number;
    throw std::invalid_argument(fmt::format("\"{}\" is no number", Text()));
}

bool Value::IsTrue() const {
    const auto number = AsNumber();
    return number ? *number != 0 : !Text().empty();
}

std::string Value::Text() const {
    if (const auto* text = std::get_if<std::string>(&content)) return *text;
    if (const auto* flag = std::get_if<bool>(&content)) return *flag ? "true" : "false";

    const double number = std::get<double>(content);
    if (!std::isfinite(number)) throw std::invalid_argument("the result is no finite number");

    constexpr double kExactLimit = 1e15;
    if (std::abs(number) >= kExactLimit) {
        // Digits beyond a double's precision are noise, so they are written as zeros.
        std::string digits = fmt::format("{:.14e}", number);
        const std::size_t mark = digits.find('e');
        // The 15 digits kept already cover 14 places of the exponent. 1234567890123456789 becomes
        // 1.23456789012346e+18 and gets 4 zeros. From the limit upwards the exponent is at least
        // 15, so the count stays positive.
        const int zeros = std::stoi(digits.substr(mark + 1)) - 14;
        digits.erase(mark);
        std::erase(digits, '.');
        return digits.append(zeros, '0');
    }
    std::string text = fmt::format("{:.6f}", number);
    // Six decimals are always written, so the trimming stops at the point at the latest:
    // "100.000000" becomes "100." and then "100".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    // A tiny negative number such as -0.0000001 has lost all its digits by now, but not its sign.
    return text == "-0" ? "0" : text;
}

}  // namespace pack
