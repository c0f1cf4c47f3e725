#pragma once

#include <filesystem>

#include "engine/scene/Element.h"
#include "pack/core/Package.h"

namespace pack {

/// Draws what a `<portrait>` asks for, from a template that is already in the package.
Picture DrawPortrait(const engine::Element& portrait, const Package& package);

}  // namespace pack
