#pragma once

#include <cstdint>
#include <vector>

#include "ModelBaker.h"

namespace pack {

struct PortraitPicture {
    engine::Vec2 size{0};  ///< In canvas units.
    int width = 0;         ///< In pixels.
    int height = 0;
    std::vector<std::uint8_t> pixels;  ///< Premultiplied RGBA, top row first.
};

/// Draws what a `<portrait>` asks for. `root` is the expanded `<node>` of the template that it names,
/// with its `<model>` elements still in place.
PortraitPicture DrawPortrait(const engine::Element& portrait, const engine::Element& root,
                             const ColorResolver& colors, float pixelsPerUnit);

}  // namespace pack
