#pragma once

#include <map>

#include "engine/assets/Sprite.h"
#include "engine/text/FontFace.h"

namespace engine {

struct GlyphPicture {
    AssetPtr<Texture> page;  ///< Null for a blank.
    Rect uv;                 ///< `min` is the picture's top left on the page.
    Rect bounds;             ///< In ems from the pen, y up.
};

/// Pages of distance fields, filled as glyphs are first drawn. One picture serves every size and
/// outline: a texel is 128 on the letter's edge, and falls to 0 at `kReach` outside it.
class GlyphAtlas {
public:
    /// About two hundred glyphs: the Latin letters fit on one page, and a language of many letters takes
    /// further pages only as it shows more of them.
    static constexpr int kPageSize = 1024;
    static constexpr int kPixelsPerEm = 48;
    static constexpr int kReachInPixels = 12;
    static constexpr float kReach = static_cast<float>(kReachInPixels) / kPixelsPerEm;  ///< In ems.
    /// How fast the field, read from 0 to 1, falls for each unit of a texture coordinate.
    static constexpr float kSlope = 0.5f * kPageSize / kReachInPixels;

    const GlyphPicture& Picture(const FontFace& face, char32_t code);
    /// The texel value at `ems` outside the letter's edge, as far as the field reaches.
    static std::uint8_t EdgeAt(float ems);

private:
    class Page;

    GlyphPicture Add(const GlyphBitmap& bitmap);

    std::map<std::pair<const FontFace*, char32_t>, GlyphPicture> pictures;
    std::shared_ptr<Page> openPage;
};

}  // namespace engine
