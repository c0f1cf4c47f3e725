#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/assets/Sprite.h"

namespace engine {

enum class UiShading : std::uint8_t { Picture, GreyPicture, Glyph };

struct UiVertex {
    Vec2 position{0};  ///< Screen units from the bottom left.
    Vec2 uv{0};
    glm::u8vec4 color{255};  ///< Straight alpha.
    UiShading shading = UiShading::Picture;
    /// For a glyph: the distance-field value at its edge. 128 is the letter; less gives an outline.
    std::uint8_t edge = 128;
};

/// A rounded rectangle that is left undrawn. A circle has `radius` equal to both half sizes.
struct UiHole {
    Vec2 center{0};
    Vec2 halfSize{0};
    float radius = 0;

    bool operator==(const UiHole&) const = default;
};

/// Consecutive triangles that share their pages, clip, hole and opacity: one draw call.
struct UiRun {
    AssetPtr<Texture> picture;  ///< Null where the run holds only glyphs and plain colour.
    AssetPtr<Texture> glyphs;
    std::optional<Rect> clip;
    std::optional<UiHole> hole;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    /// Every pixel that it covers it paints fully opaque, so it needs no blending.
    bool opaque = false;
};

/// A rectangle of the screen that the triangles from `firstIndex` on paint fully opaque, whatever
/// lies below: nothing drawn there before them can be seen.
struct UiCover {
    Rect rect;
    std::uint32_t firstIndex = 0;
};

/// The whole interface of one frame, back to front. A picture vertex with a negative `uv.x` is plain
/// colour.
struct UiBatch {
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<UiRun> runs;
    /// Only the large ones, each as large as its cells make it, in the order of painting.
    std::vector<UiCover> covers;
};

/// Leaves out of `batch` what a later cover hides: triangles wholly under it, and the parts under it of
/// upright rectangles in plain colour, such as a dimmed backdrop. Each pixel is drawn as before.
void LeaveOutCovered(UiBatch& batch);

/// The runs of `batch` in fewer draw calls, with their triangles in `indices`. A run joins an earlier
/// one of the same kind when nothing drawn between them overlaps it, so each pixel is drawn as before.
std::vector<UiRun> MergedRuns(const UiBatch& batch, std::vector<std::uint32_t>& indices);

}  // namespace engine
