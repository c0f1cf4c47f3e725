#pragma once

#include <filesystem>

#include "pack/core/Package.h"

namespace pack {

/// Synthesises and adds every recipe below `content` (docs/sounds.md).
void PackSounds(const std::filesystem::path& content, Package& package);

}  // namespace pack
