#pragma once

#include <fmt/format.h>

#include "game/Prelude.h"

namespace game {

/// Simplified Chinese, English, traditional Chinese.
enum class LanType { CN, EN, TD };

/// Every shown text is written in Chinese, and that wording is the key of its translation.
namespace LanMgr {

/// The language that the launch chose; Chinese in a world without a launch.
LanType Language();

/// The text in the player's language, trimmed, with a line break for each underscore. A text that
/// has no row in `MultConfig` stays Chinese.
std::string GetStr(std::string_view id);

/// Translates, and only then fills "{0}", "{1}" and so on.
template <class First, class... Rest>
std::string GetStr(std::string_view id, const First& first, const Rest&... rest) {
    return fmt::vformat(GetStr(id), fmt::make_format_args(first, rest...));
}

}  // namespace LanMgr

}  // namespace game
