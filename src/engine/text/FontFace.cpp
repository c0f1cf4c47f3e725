#include "engine/text/FontFace.h"

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {

FT_Library StartFreeType() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType cannot start");
    return library;
}

}  // namespace

FontFace::FontFace(AssetPtr<TextAsset> fontFile)
    : file(std::move(fontFile)), library(StartFreeType(), &FT_Done_FreeType) {
    const auto* bytes = reinterpret_cast<const FT_Byte*>(file->text.data());
    if (FT_New_Memory_Face(library.get(), bytes, static_cast<FT_Long>(file->text.size()), 0, &face) != 0) {
        throw std::runtime_error("a font file cannot be read");
    }
}

bool FontFace::Has(char32_t code) const {
    return FT_Get_Char_Index(face, code) != 0;
}

float FontFace::Advance(char32_t code) const {
    FT_Fixed advance = 0;
    FT_Get_Advance(face, FT_Get_Char_Index(face, code), FT_LOAD_NO_SCALE, &advance);
    return static_cast<float>(advance) / face->units_per_EM;
}

GlyphBitmap FontFace::Render(char32_t code, int pixelsPerEm) const {
    FT_Set_Pixel_Sizes(face, 0, pixelsPerEm);
    if (FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};

    const FT_Bitmap& source = face->glyph->bitmap;
    GlyphBitmap bitmap{static_cast<int>(source.width), static_cast<int>(source.rows),
                       face->glyph->bitmap_left, face->glyph->bitmap_top};
    for (int y = 0; y < bitmap.height; ++y) {
        const unsigned char* row = source.buffer + y * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.width);
    }
    return bitmap;
}

}  // namespace engine
