#pragma once

#include <filesystem>
#include <string>

#include "pack/core/Package.h"

namespace pack {

/// Writes the bundles, the asset path map, the manifest and the file that names the manifest.
/// Files that would not change are left alone.
void WriteBundles(const Package& package, const std::string& packageName,
                  const std::filesystem::path& folder);

}  // namespace pack
