#pragma once

#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"

namespace engine {

/// A colour for the tinted solids of a model, such as a worker's uniform.
struct Material : Asset {
    /// From `<material color="#rrggbb" plain="true"/>`; null when the text is not that.
    static std::shared_ptr<Material> Decode(std::string_view xml);

    Color color;
    bool plain = false;  ///< Covers every solid, tinted or not.
};

}  // namespace engine
