#pragma once

#include "engine/math/Math.h"

namespace host {

/// Whole pixels from `min` up to but not including `max`, from the bottom left of a picture.
struct PixelRect {
    glm::ivec2 min{0};
    glm::ivec2 max{0};

    bool operator==(const PixelRect&) const = default;
};

}  // namespace host
