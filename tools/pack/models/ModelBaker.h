#pragma once

#include <functional>
#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Element.h"

namespace pack {

/// Reads a colour as templates write it, palette names included; throws when it is none.
using ColorResolver = std::function<engine::Color(std::string_view text)>;

struct BakedModel {
    std::shared_ptr<engine::Mesh> mesh;
    /// The `<MeshRenderer>` that takes the model's place, still without its `mesh`.
    engine::Element renderer;
};

/// Merges the solids of an expanded `<model>`. Throws, naming file and line, on anything unknown.
BakedModel BakeModel(const engine::Element& model, const ColorResolver& colors);

}  // namespace pack
