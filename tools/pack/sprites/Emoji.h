#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace pack {

/// The picture of a one-character emoji from a colour bitmap font, as a "data:" address.
std::string EmojiAddress(const std::filesystem::path& font, std::string_view emoji);

}  // namespace pack
