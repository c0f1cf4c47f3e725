/*
 * Finds a character's glyph in a colour bitmap font through FreeType and turns its picture into a
 * PNG held in base64 text.
 */
#include "pack/sprites/Emoji.h"

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <glib.h>

#include <memory>

#include "pack/core/Package.h"

namespace pack {
namespace {

/// From the font's premultiplied BGRA to the straight RGBA that a PNG inside an SVG must hold.
std::string ToPng(const FT_Bitmap& bitmap) {
    std::vector<std::uint8_t> rgba;
    for (unsigned y = 0; y < bitmap.rows; ++y) {
        for (unsigned x = 0; x < bitmap.width; ++x) {
            // Rows lie `pitch` bytes apart, which may be more than the pixels fill.
            const std::uint8_t* pixel = bitmap.buffer + y * bitmap.pitch + x * 4;
            const int alpha = pixel[3];
            // Dividing by alpha undoes the premultiplication: 64 at alpha 128 becomes 127. Fully
            // clear pixels become 0, which also avoids dividing by zero.
            for (const int channel : {2, 1, 0}) rgba.push_back(alpha > 0 ? pixel[channel] * 255 / alpha : 0);
            rgba.push_back(alpha);
        }
    }
    return EncodePng(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), rgba);
}

}  // namespace

std::string EmojiAddress(const std::filesystem::path& font, std::string_view emoji) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("cannot start FreeType");
    // Releasing the library also frees the face and its glyph, so neither needs an owner, but the
    // bitmap must be used before then.
    const std::unique_ptr<FT_LibraryRec_, FT_Error (*)(FT_Library)> owner(library, FT_Done_FreeType);

    FT_Face face = nullptr;
    // Bitmap fonts come in fixed sizes; the first must be selected before a glyph is loaded.
    if (FT_New_Face(library, font.c_str(), 0, &face) != 0 || FT_Select_Size(face, 0) != 0) {
        throw std::runtime_error("cannot read " + font.string());
    }
    // Only the first character of the text is looked up.
    const FT_UInt glyph = FT_Get_Char_Index(face, g_utf8_get_char_validated(emoji.data(), std::ssize(emoji)));
    // Index 0 is the font's missing glyph. The pixel mode matters because ToPng reads four bytes a
    // pixel.
    if (glyph == 0 || FT_Load_Glyph(face, glyph, FT_LOAD_COLOR) != 0 ||
        face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) {
        throw std::invalid_argument(fmt::format("there is no picture of \"{}\"", emoji));
    }
    const std::string png = ToPng(face->glyph->bitmap);
    // GLib allocates the text, so g_free must release it.
    const std::unique_ptr<gchar, void (*)(void*)> encoded(
        g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size()), g_free);
    return fmt::format("data:image/png;base64,{}", encoded.get());
}

}  // namespace pack
