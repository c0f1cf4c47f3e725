#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Math.h"

namespace engine {

/// Pixels in main memory, top row first. The renderer keeps its own copy up to date by `revision`.
class Texture : public Asset {
public:
    int width = 0;
    int height = 0;
    int channels = 4;  ///< 4: RGBA with premultiplied alpha. 1: a glyph distance field.
    int revision = 0;

    /// A rectangle of pixels, top row first.
    struct Patch {
        glm::ivec2 corner{0};
        glm::ivec2 size{0};
        std::vector<std::uint8_t> pixels;
    };

    /// A packed picture is decoded only now, so a run that draws nothing never pays for it.
    virtual std::vector<std::uint8_t> Pixels() const = 0;
    /// What changed after `since`, a revision that was current, so that a copy is brought up to date
    /// without the whole texture; by default all of it.
    virtual std::vector<Patch> PatchesSince(int since) const;
};

inline std::vector<Texture::Patch> Texture::PatchesSince(int) const {
    return {{{0, 0}, {width, height}, Pixels()}};
}

/// A picture on a page that it shares with many others.
struct Sprite : Asset {
    std::string name;
    AssetPtr<Texture> texture;
    Rect uv;         ///< `min` is the picture's top left on the page.
    Vec2 size{0};    ///< Its native size in canvas units.
    Vec4 border{0};  ///< Nine-slice insets in canvas units: left, top, right, bottom.
    /// The one colour of its middle cell, when that is opaque and of one colour, which plain colour
    /// draws the same.
    std::optional<glm::u8vec4> centre;
};

/// The sprites of one folder, by file name without the ending.
struct SpriteAtlas : Asset {
    std::map<std::string, AssetPtr<Sprite>, std::less<>> sprites;

    AssetPtr<Sprite> Find(std::string_view name) const {
        const auto sprite = sprites.find(name);
        return sprite != sprites.end() ? sprite->second : nullptr;
    }
};

}  // namespace engine
