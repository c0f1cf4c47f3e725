#pragma once

#include <charconv>
#include <optional>
#include <string_view>

/// How the dialogue tables' cells are compared: trimmed, and as decimal numbers where they hold one.
namespace game::DialogCells {

inline std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

/// None unless the trimmed cell is a whole number.
inline std::optional<int> Number(std::string_view cell) {
    const std::string_view trimmed = Trim(cell);
    int value = 0;
    const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
    if (error != std::errc() || end != trimmed.data() + trimmed.size()) return std::nullopt;
    return value;
}

}  // namespace game::DialogCells
