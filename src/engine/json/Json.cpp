/*
 * Reads JSON text into Json values and writes them back. Parse lets nlohmann build its own tree,
 * and Convert copies that into Json recursively. Writing goes the other way through AppendTo,
 * which appends to one string and leaves text and reals to AppendJsonText and AppendJsonNumber.
 * The As readers throw JsonError on the wrong kind, while Find answers null.
 */
#include "engine/json/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

using Parsed = nlohmann::ordered_json;

constexpr int kMaxDepth = 100;
constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

Json Convert(const Parsed& parsed, int depth) {
    // Bounds the recursion. The outermost value has depth 0, so depth 100 still passes and 101
    // throws.
    if (depth > kMaxDepth) throw JsonError("the value is nested too deeply");
    switch (parsed.type()) {
        case Parsed::value_t::boolean: return parsed.get<bool>();
        case Parsed::value_t::number_integer: return parsed.get<std::int64_t>();
        case Parsed::value_t::number_unsigned: return parsed.get<std::uint64_t>();
        case Parsed::value_t::number_float: return parsed.get<double>();
        case Parsed::value_t::string: return parsed.get<std::string>();
        case Parsed::value_t::array: {
            Json::Array items;
            items.reserve(parsed.size());
            for (const Parsed& item : parsed) items.push_back(Convert(item, depth + 1));
            return Json(std::move(items));
        }
        case Parsed::value_t::object: {
            Json::Members members;
            members.reserve(parsed.size());
            for (const auto& [name, member] : parsed.items()) {
                members.emplace_back(name, Convert(member, depth + 1));
            }
            return Json(std::move(members));
        }
        default: return nullptr;
    }
}

/// The length of the well-formed multi-byte UTF-8 sequence that starts `text`; 0 when there is none.
std::size_t SequenceLength(std::string_view text) {
    // The text must not be empty. The lead byte alone decides the length, and the checks below
    // then confirm it.
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (lead < 0xC2 || lead > 0xF4 || text.size() < length) return 0;

    // Leaves the payload bits of the lead: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. For C3 A9
    // that is 3, then 3 << 6 | 0x29 = 0xE9.
    char32_t code = lead & (0x7F >> length);
    for (const char next : text.substr(1, length - 1)) {
        if ((next & 0xC0) != 0x80) return 0;
        code = code << 6 | (next & 0x3F);
    }
    // A code that would fit a shorter sequence is refused: E0 80 80 decodes to 0, below the 0x800
    // that three bytes need.
    const bool overlong = code < (length == 4 ? 0x10000 : length == 3 ? 0x800 : 0x80);
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return overlong || surrogate || code > 0x10FFFF ? 0 : length;
}

// Kept apart for float and double, because to_chars writes the shortest digits that read back in
// that type: 0.1f gives 0.1, but widened to double it would give 0.10000000149011612.
template <class T>
void AppendReal(std::string& out, T number) {
    constexpr T kLargest = std::numeric_limits<T>::max();
    // JSON can write neither NaN nor infinity, so NaN becomes 0 and infinity the largest finite
    // number.
    const T finite = std::isnan(number) ? 0 : std::clamp(number, -kLargest, kLargest);
    // Room enough: the longest shortest form of a double has 24 characters.
    char digits[32];
    out.append(digits, std::to_chars(digits, std::end(digits), finite).ptr);
}

}  // namespace

void AppendJsonText(std::string& out, std::string_view text) {
    out += '"';
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text.front());
        std::size_t length = 1;
        if (byte >= 0x80) {
            length = SequenceLength(text);
            out += length > 0 ? text.substr(0, length) : kReplacementCharacter;
        } else if (byte < 0x20) {
            out += fmt::format("\\u{:04x}", byte);
        } else {
            if (byte == '"' || byte == '\\') out += '\\';
            out += text.front();
        }
        // A malformed sequence has length 0 but must still move on by a byte, or the loop would
        // never end. Only its first byte is replaced: C3 followed by "(" gives the replacement
        // character and then "(".
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    out += '"';
}

void AppendJsonNumber(std::string& out, double number) {
    AppendReal(out, number);
}

void AppendJsonNumber(std::string& out, float number) {
    AppendReal(out, number);
}

Json Json::Parse(std::string_view text) {
    try {
        return Convert(Parsed::parse(text), 0);
    } catch (const Parsed::exception& error) {
        // Callers see the library's parse errors as JsonError.
        throw JsonError(error.what());
    }
}

std::string Json::ToString() const {
    std::string text;
    AppendTo(text);
    return text;
}

void Json::AppendTo(std::string& out) const {
    const char* separator = "";
    if (const auto* items = std::get_if<Array>(&value)) {
        out += '[';
        // The exchange yields an empty separator for the first item and a comma from the second
        // on, so [1,2] gets no comma at either end.
        for (const Json& item : *items) item.AppendTo(out += std::exchange(separator, ","));
        out += ']';
    } else if (const auto* members = std::get_if<Members>(&value)) {
        out += '{';
        for (const auto& [name, member] : *members) {
            AppendJsonText(out += std::exchange(separator, ","), name);
            member.AppendTo(out += ':');
        }
        out += '}';
    } else if (const auto* text = std::get_if<std::string>(&value)) {
        AppendJsonText(out, *text);
    } else if (const auto* real = std::get_if<double>(&value)) {
        // A whole real is written without a point: 1.0 becomes 1 and parses back as an integer,
        // which AsNumber still reads.
        AppendJsonNumber(out, *real);
    } else if (const auto* whole = std::get_if<std::int64_t>(&value)) {
        out += std::to_string(*whole);
    } else if (const auto* large = std::get_if<std::uint64_t>(&value)) {
        out += std::to_string(*large);
    } else {
        out += IsNull() ? "null" : AsBool() ? "true" : "false";
    }
}

Json::Value Json::Unsigned(std::uint64_t number) {
    // Whatever fits is held as signed, so 5 has one form however it came in. Only numbers from
    // 2^63 up stay unsigned.
    if (std::in_range<std::int64_t>(number)) return static_cast<std::int64_t>(number);
    return number;
}

template <class T>
const T& Json::As(const char* kind) const {
    if (const T* held = std::get_if<T>(&value)) return *held;
    throw JsonError(fmt::format("expected {}", kind));
}

bool Json::AsBool() const {
    return As<bool>("true or false");
}

std::int64_t Json::AsInteger() const {
    // Does not convert: a real such as 1.0 throws, and so does a number above the signed range.
    return As<std::int64_t>("a whole number");
}

std::uint64_t Json::AsUnsigned() const {
    const auto* whole = std::get_if<std::int64_t>(&value);
    // Small numbers are held as signed, so they are tried first. A negative one falls through and
    // throws.
    if (whole != nullptr && *whole >= 0) return static_cast<std::uint64_t>(*whole);
    return As<std::uint64_t>("a whole number of 0 or more");
}

double Json::AsNumber() const {
    // Integers beyond 2^53 may be rounded here.
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return static_cast<double>(*whole);
    if (const auto* large = std::get_if<std::uint64_t>(&value)) return static_cast<double>(*large);
    return As<double>("a number");
}

const std::string& Json::AsText() const {
    return As<std::string>("a text");
}

const Json::Array& Json::AsArray() const {
    return As<Array>("a list");
}

const Json::Members& Json::AsObject() const {
    return As<Members>("an object");
}

const Json* Json::Find(std::string_view name) const {
    if (!IsObject()) return nullptr;
    // Linear search; of members with equal names the first is found.
    for (const auto& [key, member] : AsObject()) {
        if (key == name) return &member;
    }
    return nullptr;
}

const Json& Json::At(std::string_view name) const {
    if (const Json* member = Find(name)) return *member;
    // The same error covers a value that is no object and an object without that name.
    throw JsonError(fmt::format("expected an object with \"{}\"", name));
}

Json& Json::operator[](std::string_view name) {
    // Null turns into an object, so nested members can be built by assignment. Any other kind that
    // is not an object throws in AsObject.
    if (IsNull()) value = Members();
    if (const Json* member = Find(name)) return const_cast<Json&>(*member);
    // The new member starts as null. Adding another one later may move it, so the reference should
    // not be kept.
    return const_cast<Members&>(AsObject()).emplace_back(name, nullptr).second;
}

// Follows JSON Merge Patch: {"a":1,"b":2} merged with {"b":null,"c":3} gives {"a":1,"c":3}. Lists
// are replaced whole, not joined.
void Json::Merge(const Json& patch) {
    if (!patch.IsObject()) {
        *this = patch;
        return;
    }
    // Whatever was here before gives way to an object. A new member made by the recursion below
    // also passes through here, so nulls nested in the patch are dropped: {"c":{"d":null}} adds an
    // empty "c".
    if (!IsObject()) value = Members();
    for (const auto& change : patch.AsObject()) {
        if (change.second.IsNull()) {
            std::erase_if(std::get<Members>(value),
                          [&](const auto& held) { return held.first == change.first; });
        } else {
            (*this)[change.first].Merge(change.second);
        }
    }
}

}  // namespace engine
