/*
 * Formats durations and counts the visible characters of rich text by subtracting the length of
 * its tags from the whole.
 */
#include "game/framework/core/EngineExtension.h"

#include <fmt/format.h>

namespace game::EngineExtension {

namespace {

constexpr int kColorTagsLength = std::string_view("<color=#rrggbb></color>").size();
constexpr int kBoldTagsLength = std::string_view("<b></b>").size();

// Counts as UTF-16 does: continuation bytes add nothing, and a four-byte character such as an
// emoji counts as two.
int Utf16Length(std::string_view text) {
    int length = 0;
    for (const unsigned char byte : text) {
        const bool continues = (byte & 0xc0) == 0x80;
        const bool needsTwoUnits = byte >= 0xf0;
        if (!continues) length += needsTwoUnits ? 2 : 1;
    }
    return length;
}

int Count(std::string_view text, std::string_view tag) {
    int count = 0;
    for (auto at = text.find(tag); at != std::string_view::npos; at = text.find(tag, at + 1)) ++count;
    return count;
}

}  // namespace

std::string ToTimeMMSS(std::int64_t seconds) {
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

// Closing tags stand for whole pairs: "<b>ab</b>" has 9 units, less 7 for its one pair, which
// leaves 2.
int ExcludeRichLength(std::string_view text) {
    return Utf16Length(text) - kColorTagsLength * Count(text, "</color>") -
           kBoldTagsLength * Count(text, "</b>");
}

}  // namespace game::EngineExtension
