#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/Asset.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct FT_StreamRec_;

namespace engine {

/// How much of each pixel a glyph covers, top row first.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;  ///< From the pen to its top left corner, y up.
    int top = 0;
    std::vector<std::uint8_t> coverage;
};

/// One font file. Needs no world.
class FontFace {
public:
    /// Throws when the file is no font. A font left in its packed file is read from there as needed.
    explicit FontFace(AssetPtr<TextAsset> file);
    ~FontFace();

    bool Has(char32_t code) const;
    /// In ems.
    float Advance(char32_t code) const;
    GlyphBitmap Render(char32_t code, int pixelsPerEm) const;

private:
    AssetPtr<TextAsset> file;
    std::unique_ptr<FT_StreamRec_> stream;  ///< Reads a packed font; it outlasts the face.
    std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> library;
    FT_FaceRec_* face = nullptr;  ///< Owned by the library.
};

}  // namespace engine
