#pragma once

#include <filesystem>

#include "engine/scene/ComponentRegistry.h"
#include "pack/core/Package.h"

namespace pack {

/// Where the packer reads.
struct Sources {
    std::filesystem::path content = "content";
    std::filesystem::path code = "src/game";  ///< Searched for texts that need an English row.
    std::filesystem::path fonts = "/usr/share/fonts/truetype";
};

/// Fills the package from the sources. What is wrong is left out and noted in `package.problems`.
void PackContent(const Sources& sources, const engine::ComponentRegistry& registry, Package& package);

}  // namespace pack
