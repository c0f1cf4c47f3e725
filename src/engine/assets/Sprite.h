#pragma once

#include <cstdint>
#include <map>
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

    /// A packed picture is decoded only now, so a run that draws nothing never pays for it.
    virtual std::vector<std::uint8_t> Pixels() const = 0;
};

/// A picture on a page that it shares with many others.
struct Sprite : Asset {
    std::string name;
    AssetPtr<Texture> texture;
    Rect uv;         ///< `min` is the picture's top left on the page.
    Vec2 size{0};    ///< Its native size in canvas units.
    Vec4 border{0};  ///< Nine-slice insets in canvas units: left, top, right, bottom.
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
