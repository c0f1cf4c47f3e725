#pragma once

#include <filesystem>
#include <map>

#include "engine/scene/ComponentRegistry.h"
#include "pack/core/Package.h"
#include "pack/tables/Translations.h"
#include "pack/templates/Palette.h"

namespace pack {

/// Expanded templates by package path, still with their origins.
using Templates = std::map<std::string, engine::Element>;

/// Expands and adds every template below `content`, with the meshes of its models.
Templates PackTemplates(const std::filesystem::path& content, const Palette& palette, Package& package);

/// Builds each template as the game will, which also shows what it refers to, and checks its texts.
/// Every other asset must be in the package by now.
void CheckTemplates(const Templates& templates, const engine::ComponentRegistry& registry,
                    const Translations& translations, Package& package);

}  // namespace pack
