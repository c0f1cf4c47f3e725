#pragma once

#include <filesystem>

#include "engine/scene/Element.h"
#include "pack/core/Package.h"
#include "pack/templates/Palette.h"

namespace pack {

/// Draws what a `<portrait>` asks for, from a template that is already in the package.
SpriteArt DrawPortrait(const engine::Element& portrait, const Package& package);

/// Adds a sprite for each `<portrait>` among the sprite sources. The templates must be packed first.
void PackPortraits(const std::filesystem::path& content, const Palette& palette, Package& package);

}  // namespace pack
