/*
 * Opens one font through FreeType, from memory or through a read callback, and answers which
 * characters it has, how far they advance and what they look like. Advances are in ems and so hold
 * for every size, while bitmaps are in pixels of the size asked for. Rendering sets the face's
 * size and overwrites its one glyph slot, so calls on a face must not overlap, const as they are.
 */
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

/// Reads `count` bytes at `offset` of a packed font; with no count, answers whether it may go there.
unsigned long ReadPacked(FT_Stream stream, unsigned long offset, unsigned char* into, unsigned long count) {
    const auto& slice = *static_cast<const FileSlice*>(stream->descriptor.pointer);
    // FreeType takes a nonzero answer here as a failed seek; an offset of exactly `size` is still
    // allowed.
    if (count == 0) return offset <= slice.size ? 0 : 1;
    return slice.ReadAt(offset, reinterpret_cast<char*>(into), count);
}

}  // namespace

FontFace::FontFace(AssetPtr<TextAsset> fontFile)
    : file(std::move(fontFile)), library(StartFreeType(), &FT_Done_FreeType) {
    FT_Open_Args args{};
    if (file->text.empty() && file->packed) {
        stream = std::make_unique<FT_StreamRec>();
        stream->size = static_cast<unsigned long>(file->packed.size);
        // Points into the asset that `file` keeps alive, so the slice lasts as long as the stream.
        stream->descriptor.pointer = const_cast<FileSlice*>(&file->packed);
        stream->read = ReadPacked;
        args.flags = FT_OPEN_STREAM;
        args.stream = stream.get();
    } else {
        args.flags = FT_OPEN_MEMORY;
        args.memory_base = reinterpret_cast<const FT_Byte*>(file->text.data());
        args.memory_size = static_cast<FT_Long>(file->text.size());
    }
    if (FT_Open_Face(library.get(), &args, 0, &face) != 0)
        throw std::runtime_error("a font file cannot be read");
}

// The face, which reads from the stream, goes with the library, which is the first to go.
FontFace::~FontFace() = default;

bool FontFace::Has(char32_t code) const {
    return FT_Get_Char_Index(face, code) != 0;
}

float FontFace::Advance(char32_t code) const {
    FT_Fixed advance = 0;
    // Unscaled, this is in font units: 1024 in a face of 2048 to the em gives 0.5.
    FT_Get_Advance(face, FT_Get_Char_Index(face, code), FT_LOAD_NO_SCALE, &advance);
    return static_cast<float>(advance) / face->units_per_EM;
}

GlyphBitmap FontFace::Render(char32_t code, int pixelsPerEm) const {
    FT_Set_Pixel_Sizes(face, 0, pixelsPerEm);
    // A failure gives an empty bitmap, which the atlas turns into a blank picture, as it does a
    // space.
    if (FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};

    const FT_Bitmap& source = face->glyph->bitmap;
    GlyphBitmap bitmap{static_cast<int>(source.width), static_cast<int>(source.rows),
                       face->glyph->bitmap_left, face->glyph->bitmap_top};
    for (int y = 0; y < bitmap.height; ++y) {
        // FreeType may pad its rows, so each is copied alone to leave `coverage` with exactly
        // `width` bytes a row.
        const unsigned char* row = source.buffer + y * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.width);
    }
    return bitmap;
}

}  // namespace engine
