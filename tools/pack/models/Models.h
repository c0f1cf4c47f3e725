#pragma once

#include <filesystem>
#include <string>

#include "engine/scene/Element.h"
#include "pack/core/Package.h"
#include "pack/templates/Palette.h"

namespace pack {

/// Replaces the `<model>`s of an expanded template by renderers, and adds their meshes to the package.
void CompileModels(engine::Element& root, const std::string& templatePath, Package& package);

/// Adds the materials below `content`.
void PackMaterials(const std::filesystem::path& content, const Palette& palette, Package& package);

}  // namespace pack
