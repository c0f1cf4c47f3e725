#pragma once

#include <filesystem>

#include "pack/core/Package.h"

namespace pack {

/// Rasterises every SVG below `folder`. `emojiFont` supplies the pictures of `<image data-emoji>`.
void PackSvgSprites(const std::filesystem::path& folder, const std::filesystem::path& emojiFont,
                    Package& package);

}  // namespace pack
