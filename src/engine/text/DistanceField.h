#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "engine/text/FontFace.h"

namespace engine {

/// The distances from a grid of points to the edge of a glyph, in the bitmap's pixels and negative
/// inside, top row first. The first point is on the pixel `first`, which may lie outside the bitmap, and
/// the others follow every `pitch` pixels. The grid must cover the glyph.
///
/// FreeType's own distance renderer takes several milliseconds for a Chinese character, which shows
/// when a window full of them opens, and leaves seams where strokes overlap.
std::vector<float> SignedDistances(const GlyphBitmap& bitmap, glm::ivec2 first, int pitch, glm::ivec2 count);

}  // namespace engine
