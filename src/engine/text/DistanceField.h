#pragma once

#include <vector>

namespace engine {

/// For each pixel of a picture, its distance in pixels to the edge of the shape that `coverage` (0 to
/// 1) describes: negative inside.
///
/// FreeType's own distance renderer takes several milliseconds for a Chinese character, which shows
/// when a window full of them opens, and leaves seams where strokes overlap.
std::vector<float> SignedDistances(const std::vector<float>& coverage, int width, int height);

}  // namespace engine
