/*
 * Turns cell text into typed values, with one strict number reader under both the scalar and the
 * list forms. They differ in how they answer a bad number: whole-number fields throw, a float
 * becomes 0, and a list logs an error and keeps its length.
 */
#include "game/data/tables/CellText.h"

#include <fmt/format.h>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "game/framework/core/Debug.h"

namespace game::CellText {

namespace {

template <class Number>
std::optional<Number> ToNumber(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    // In blank text both searches give npos. The clamp keeps remove_prefix in range, and npos + 1
    // wraps to 0 below, which leaves an empty text that fails to parse.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
    // from_chars takes a minus but no plus. "+-5" keeps its plus, so it fails instead of passing
    // as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Rejects leftovers, as in "12x", and the "inf" and "nan" that from_chars accepts for floats.
    if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

template <class Whole>
Whole ToWhole(std::string_view cell) {
    // Only a truly empty cell is 0; one made of blanks goes on and throws.
    if (cell.empty()) return 0;
    if (const std::optional<Whole> number = ToNumber<Whole>(cell)) return *number;
    throw std::invalid_argument(fmt::format("\"{}\" is not a whole number that fits", cell));
}

template <class Number>
std::vector<Number> ToNumbers(std::string_view cell, std::string_view diagnostic) {
    const auto pieces = To<std::vector<std::string>>(cell);
    std::vector<Number> numbers(pieces.size());
    // "1,x,3" gives 1, 0, 0, with a single log entry.
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::optional<Number> number = ToNumber<Number>(pieces[i]);
        if (!number) {
            Debug::LogError(diagnostic);
            break;
        }
        numbers[i] = *number;
    }
    return numbers;
}

}  // namespace

void Parse(std::string_view cell, std::string& field) {
    field = cell;
}

void Parse(std::string_view cell, bool& field) {
    constexpr char kLowerCaseBit = 0x20;
    field = std::ranges::equal(cell, std::string_view("true"), {}, [](char c) { return c | kLowerCaseBit; });
}

void Parse(std::string_view cell, float& field) {
    field = ToNumber<float>(cell).value_or(0);
}

void Parse(std::string_view cell, int& field) {
    field = ToWhole<int>(cell);
}

void Parse(std::string_view cell, std::int64_t& field) {
    field = ToWhole<std::int64_t>(cell);
}

void Parse(std::string_view cell, std::uint64_t& field) {
    field = ToWhole<std::uint64_t>(cell);
}

void Parse(std::string_view cell, std::vector<std::string>& field) {
    field.clear();
    while (!cell.empty()) {
        const std::string_view piece = cell.substr(0, cell.find(','));
        if (!piece.empty()) field.emplace_back(piece);
        // Drops the piece and its comma; the last piece has no comma, hence the clamp.
        cell.remove_prefix(std::min(piece.size() + 1, cell.size()));
    }
}

void Parse(std::string_view cell, std::vector<int>& field) {
    field = ToNumbers<int>(cell, "数据与类型不符合！-> int[]");
}

void Parse(std::string_view cell, std::vector<float>& field) {
    field = ToNumbers<float>(cell, "数据与类型不符合！-> float[]");
}

}  // namespace game::CellText
