#pragma once

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/scene/Element.h"

namespace pack {

/// Merges the solids of an expanded `<model>`. Throws, naming file and line, on anything unknown.
std::shared_ptr<engine::Mesh> BakeModel(const engine::Element& model);

}  // namespace pack
