#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// Rich text knows `<b>` and `<color=...>` (hex, quoted or named). Anything else is shown as it stands,
// and a tag that is never closed holds to the end.

struct StyledCharacter {
    char32_t code = 0;
    bool bold = false;
    std::optional<Color> color;
    std::size_t end = 0;  ///< The offset just behind it in the source.
};

/// Every character of UTF-8 text, tags or not. A broken sequence gives the replacement character.
std::vector<StyledCharacter> ReadPlainText(std::string_view text);
/// The characters that are shown.
std::vector<StyledCharacter> ReadRichText(std::string_view text);
std::string WithoutTags(std::string_view text);

}  // namespace engine
