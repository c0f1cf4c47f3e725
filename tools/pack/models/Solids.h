#pragma once

#include <string_view>

#include "pack/models/Attributes.h"
#include "pack/models/Surface.h"

namespace pack {

/// How a solid is made: smoothly shaded, with visible facets, or only good enough for its shadow.
enum class Finish { Smooth, Faceted, Shadow };

/// An element that may stand in a model. See docs/models.md.
struct SolidKind {
    /// Null for an unknown name.
    static const SolidKind* Find(std::string_view name);

    std::string_view name;
    Surface (*make)(Attributes&, Finish);
    bool isFlat = false;
};

}  // namespace pack
