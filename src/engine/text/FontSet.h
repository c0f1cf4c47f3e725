#pragma once

#include <unordered_map>

#include "engine/text/FontFace.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {

struct Glyph {
    const FontFace* face = nullptr;
    char32_t code = 0;
    float advance = 0;     ///< In ems.
    float thickening = 0;  ///< Ems added to each side of a stroke, where the face has no bold.
};

/// The typeface of all texts: Latin in two weights, and Chinese for whatever those lack.
class FontSet {
public:
    static constexpr const char* kRegularPath = "Fonts/Regular.ttf";
    static constexpr const char* kBoldPath = "Fonts/Bold.ttf";
    static constexpr const char* kChinesePath = "Fonts/Chinese.ttf";

    /// That of the running world; null until its three files are in the asset library.
    static FontSet* Current();

    /// Needs no world.
    FontSet(AssetPtr<TextAsset> regular, AssetPtr<TextAsset> bold, AssetPtr<TextAsset> chinese);

    /// Whether a text can show the character. Control characters need no glyph.
    bool HasGlyph(char32_t code) const;
    /// A question mark stands in for a character that has none.
    const Glyph& Find(char32_t code, bool isBold);
    const GlyphPicture& Picture(const Glyph& glyph) { return atlas.Picture(*glyph.face, glyph.code); }

private:
    FontFace regular;
    FontFace bold;
    FontFace chinese;
    std::unordered_map<std::uint32_t, Glyph> glyphs;
    GlyphAtlas atlas;
};

}  // namespace engine
