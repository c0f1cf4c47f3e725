#pragma once

#include <filesystem>

#include "pack/core/Package.h"
#include "pack/tables/Translations.h"

namespace pack {

/// Adds the written, the generated and the merged tables below `content` (docs/tables.md).
void PackTables(const std::filesystem::path& content, const Translations& translations, Package& package);

}  // namespace pack
