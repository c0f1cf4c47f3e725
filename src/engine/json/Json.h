#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

/// Text that is not JSON, or a value that is not of the kind asked for.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value. Whole numbers are exact over both 64-bit ranges, and members keep their order.
class Json {
public:
    using Array = std::vector<Json>;
    using Members = std::vector<std::pair<std::string, Json>>;

    Json() = default;
    Json(std::nullptr_t) {}
    Json(bool flag) : value(flag) {}
    template <std::signed_integral T>
    Json(T number) : value(static_cast<std::int64_t>(number)) {}
    template <std::unsigned_integral T>
    Json(T number) : value(Unsigned(number)) {}
    Json(double number) : value(number) {}
    Json(const char* text) : value(std::string(text)) {}
    Json(std::string_view text) : value(std::string(text)) {}
    Json(std::string text) : value(std::move(text)) {}
    Json(Array items) : value(std::move(items)) {}
    Json(Members members) : value(std::move(members)) {}

    /// Throws `JsonError` on anything but one whole JSON value.
    static Json Parse(std::string_view text);
    /// One line, without blanks.
    std::string ToString() const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
    bool IsText() const { return std::holds_alternative<std::string>(value); }
    bool IsArray() const { return std::holds_alternative<Array>(value); }
    bool IsObject() const { return std::holds_alternative<Members>(value); }

    // Each throws `JsonError` when the value is of another kind or out of range.
    bool AsBool() const;
    std::int64_t AsInteger() const;
    std::uint64_t AsUnsigned() const;
    /// Whole numbers too.
    double AsNumber() const;
    const std::string& AsText() const;
    const Array& AsArray() const;
    const Members& AsObject() const;

    /// Null when this is no object or has no such member.
    const Json* Find(std::string_view name) const;
    /// Throws `JsonError` where `Find` gives null.
    const Json& At(std::string_view name) const;
    /// The member of that name, added when missing. A null value becomes an object first.
    Json& operator[](std::string_view name);

    /// Applies a merge patch (RFC 7386): objects merge, null removes, anything else replaces.
    void Merge(const Json& patch);

    bool operator==(const Json&) const = default;

private:
    /// The unsigned alternative holds only what the signed one cannot, so equal numbers compare equal.
    using Value =
        std::variant<std::monostate, bool, std::int64_t, std::uint64_t, double, std::string, Array, Members>;

    static Value Unsigned(std::uint64_t number);
    template <class T>
    const T& As(const char* kind) const;
    void AppendTo(std::string& out) const;

    Value value;
};

/// Appends `text` as a JSON string. Bytes that are not UTF-8 become U+FFFD, so it always reads back.
void AppendJsonText(std::string& out, std::string_view text);
/// The shortest text that reads back the same. JSON has no infinity or NaN: the largest finite
/// number and 0 stand in for them.
void AppendJsonNumber(std::string& out, double number);
void AppendJsonNumber(std::string& out, float number);

}  // namespace engine
