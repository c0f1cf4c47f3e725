/*
 * Turns the text of template fields into typed values, and throws `std::invalid_argument` with the
 * text quoted when it doesn't fit. Vectors are split into pieces that go through the overload for
 * single numbers, so both follow the same number format.
 */
#include "engine/scene/FieldText.h"

#include <fmt/format.h>

#include <charconv>
#include <glm/gtc/type_ptr.hpp>

namespace engine {
namespace {

[[noreturn]] void Reject(std::string_view text, std::string_view expected) {
    throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, expected));
}

template <class T>
void ParseNumber(std::string_view text, T& value, std::string_view expected) {
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // The number must fill the whole text: "12px" stops after 12 and is rejected, although `value`
    // already holds 12 by then. Leading blanks and a plus sign are rejected as well.
    if (error != std::errc() || end != last) Reject(text, expected);
}

template <class Vector>
void ParseVector(std::string_view text, Vector& value, std::size_t fewest) {
    const auto numbers = SplitFields(text, ' ');
    const auto axes = static_cast<std::size_t>(Vector::length());
    // For a `Vec3`, where `fewest` is 2, "5" gives (5, 5, 5) and "1 2" sets x and y and keeps z. A
    // `Vec4` takes one number or four. Empty text has no numbers and is rejected.
    if (numbers.size() != 1 && (numbers.size() < fewest || numbers.size() > axes)) {
        Reject(text, fmt::format("one number or {}", axes));
    }
    for (std::size_t i = 0; i < numbers.size(); ++i) ParseField(numbers[i], glm::value_ptr(value)[i]);
    if (numbers.size() == 1) value = Vector(value.x);
}

}  // namespace

void ParseField(std::string_view text, bool& value) {
    if (text != "true" && text != "false" && text != "1" && text != "0") Reject(text, "true or false");
    value = text == "true" || text == "1";
}

void ParseField(std::string_view text, int& value) {
    ParseNumber(text, value, "a whole number");
}

void ParseField(std::string_view text, float& value) {
    ParseNumber(text, value, "a number");
}

void ParseField(std::string_view text, std::string& value) {
    value = text;
}

void ParseField(std::string_view text, Vec2& value) {
    ParseVector(text, value, 2);
}

void ParseField(std::string_view text, Vec3& value) {
    ParseVector(text, value, 2);
}

void ParseField(std::string_view text, Vec4& value) {
    ParseVector(text, value, 4);
}

void ParseField(std::string_view text, Color& value) {
    const auto color = Color::Parse(text);
    if (!color) Reject(text, "a colour");
    value = *color;
}

void ParseField(std::string_view text, Curve& value) {
    ParseField(text, value.keys);
}

std::vector<std::string_view> SplitFields(std::string_view text, char separator) {
    constexpr std::string_view kBlanks = " \t\r\n";
    std::vector<std::string_view> fields;
    for (std::size_t start = 0; start < text.size();) {
        // Without a further separator, `find` gives `npos` and `substr` cuts the length to what is
        // left. "0 1; 2" split at ';' gives "0 1", then start 4 gives "2", and start 7 ends the
        // loop. The pieces are views into `text`, so they must not outlive its characters.
        const std::string_view piece = text.substr(start, text.find(separator, start) - start);
        start += piece.size() + 1;
        const std::size_t first = piece.find_first_not_of(kBlanks);
        if (first != piece.npos)
            fields.push_back(piece.substr(first, piece.find_last_not_of(kBlanks) + 1 - first));
    }
    return fields;
}

}  // namespace engine
