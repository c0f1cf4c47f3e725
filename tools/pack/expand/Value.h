#pragma once

#include <optional>
#include <string>
#include <variant>

namespace pack {

/// What a name or an expression stands for. Text that reads as a number serves as one.
class Value {
public:
    Value() = default;
    Value(double number) : content(number) {}
    Value(bool flag) : content(flag) {}
    Value(std::string text) : content(std::move(text)) {}

    /// A flag is 0 or 1. Nothing for other text.
    std::optional<double> AsNumber() const;
    /// Throws for other text.
    double Number() const;
    /// False for zero, "false" and the empty text.
    bool IsTrue() const;
    /// A whole number is written out in full, any other with at most six decimals.
    std::string Text() const;

private:
    std::variant<double, bool, std::string> content;
};

}  // namespace pack
