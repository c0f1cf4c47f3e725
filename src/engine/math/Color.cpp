/*
 * Turns a colour name or a hex code into a `Color`, matching names exactly, in lower case, and
 * giving `nullopt` for other text.
 */
#include "engine/math/Color.h"

#include <charconv>
#include <utility>

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
    static constexpr std::pair<std::string_view, std::uint32_t> kNamed[] = {
        {"black", 0x000000}, {"blue", 0x0000ff},   {"brown", 0xa52a2a}, {"cyan", 0x00ffff},
        {"green", 0x008000}, {"grey", 0x808080},   {"lime", 0x00ff00},  {"orange", 0xffa500},
        {"red", 0xff0000},   {"purple", 0x800080}, {"white", 0xffffff}, {"yellow", 0xffff00}};
    for (const auto& [name, rgb] : kNamed) {
        if (text == name) return Hex(rgb);
    }
    if (!text.starts_with('#')) return std::nullopt;

    std::uint32_t bits = 0;
    const char* const last = text.data() + text.size();
    // Parsing stops at the first non-hex character, so stray ones fail here; a bare "#" or too
    // many digits pass and fall to the length check.
    if (std::from_chars(text.data() + 1, last, bits, 16).ptr != last) return std::nullopt;
    switch (text.size() - 1) {
        // Spreads the digits out, then doubles each: "#f80" gives 0x0f0800, times 0x11 is
        // 0xff8800.
        case 3: return Hex(((bits & 0xf00) << 8 | (bits & 0xf0) << 4 | (bits & 0xf)) * 0x11);
        case 6: return Hex(bits);
        case 8: return Hex(bits >> 8).WithAlpha(static_cast<float>(bits & 0xff) / 255);
        default: return std::nullopt;
    }
}

}  // namespace engine
