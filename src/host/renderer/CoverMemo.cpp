/*
 * Tells whether the picture over some covered rectangles would come out as it did last time. Same
 * writes all that bears on it into a string of bytes: the size, the rectangles, then the state and
 * vertices of each run that may touch them, first the interface's and then the overlay's. It
 * compares this with the string of the call before and keeps the new one, so each call is measured
 * against the last.
 */
#include "host/renderer/CoverMemo.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>

namespace host {
namespace {

using engine::Vec2;

/// Whether a triangle whose corners lie within `low` to `high`, in pixels, may touch one of `rects`; with
/// a pixel to spare for rounding.
bool MayTouch(Vec2 low, Vec2 high, std::span<const PixelRect> rects) {
    // Tests only the box around the triangle, so it may say yes to one that passes by a corner.
    // That merely notes a triangle too many.
    return std::ranges::any_of(rects, [&](const PixelRect& rect) {
        return high.x > static_cast<float>(rect.min.x - 1) && low.x < static_cast<float>(rect.max.x + 1) &&
               high.y > static_cast<float>(rect.min.y - 1) && low.y < static_cast<float>(rect.max.y + 1);
    });
}

}  // namespace

bool CoverMemo::Same(glm::ivec2 size, std::span<const PixelRect> covered, const engine::UiBatch& interface,
                     const engine::BlendedList& overlay) {
    noted.clear();
    textures.clear();
    Note(size);
    for (const PixelRect& rect : covered) Note(rect);

    // Notes each triangle of a batch that may touch the covered rectangles, each run's own state before its
    // first such triangle, and a mark where a run that noted anything ends.
    const auto noteRuns = [&](const auto& batch, auto pixelOf, auto noteRun, std::uint32_t endMark) {
        for (const auto& run : batch.runs) {
            bool begun = false;
            for (std::uint32_t i = run.firstIndex; i < run.firstIndex + run.indexCount; i += 3) {
                Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
                for (std::uint32_t corner = i; corner < i + 3; ++corner) {
                    const std::optional<Vec2> pixel = pixelOf(batch.vertices[batch.indices[corner]].position);
                    if (!pixel) {
                        // Behind the eye it may be anywhere.
                        low = Vec2(std::numeric_limits<float>::lowest());
                        high = Vec2(std::numeric_limits<float>::max());
                        break;
                    }
                    low = glm::min(low, *pixel);
                    high = glm::max(high, *pixel);
                }
                // Triangles elsewhere leave no trace, so movement away from the rectangles does
                // not count as a change.
                if (!MayTouch(low, high, covered)) continue;
                if (!std::exchange(begun, true)) noteRun(run);
                for (std::uint32_t corner = i; corner < i + 3; ++corner) {
                    NoteVertex(batch.vertices[batch.indices[corner]]);
                }
            }
            // Without a mark, triangles passing from one run to the next could leave the same
            // bytes. The interface and the overlay use different marks.
            if (begun) Note(endMark);
        }
    };

    const Vec2 pixelsPerUnit = Vec2(size) / engine::kScreenSize;
    noteRuns(
        interface, [&](Vec2 position) { return std::optional<Vec2>(position * pixelsPerUnit); },
        [&](const engine::UiRun& run) {
            NoteTexture(run.picture);
            NoteTexture(run.glyphs);
            // Whether there is a clip is noted before the clip itself, so its absence cannot be
            // confused with the bytes that follow.
            Note(run.clip.has_value());
            if (run.clip) Note(*run.clip);
            Note(run.hole.has_value());
            if (run.hole) {
                Note(run.hole->center);
                Note(run.hole->halfSize);
                Note(run.hole->radius);
            }
            Note(run.opaque);
        },
        ~0u);
    noteRuns(
        overlay,
        [&](const engine::Vec4& position) -> std::optional<Vec2> {
            if (position.w <= 0) return std::nullopt;
            // Clip space from -1 to 1 becomes pixels: at w = 1 and a width of 800, an x of 0.5
            // gives (0.25 + 0.5) * 800 = 600.
            return (Vec2(position) / position.w * 0.5f + 0.5f) * Vec2(size);
        },
        [&](const auto& run) {
            NoteTexture(run.picture);
            NoteTexture(run.glyphs);
        },
        ~1u);

    // The size is always noted, so `last` is empty only before the first call and after Forget,
    // and the answer is then no.
    const bool same = !last.empty() && noted == last;
    std::swap(noted, last);
    // The notes hold textures by address. Their pointers are kept as long as the notes, so that a
    // new texture cannot take over a freed one's address and pass for it.
    std::swap(textures, lastTextures);
    return same;
}

void CoverMemo::Forget() {
    last.clear();
    lastTextures.clear();
}

void CoverMemo::Note(const void* bytes, std::size_t count) {
    const std::size_t from = noted.size();
    noted.resize(from + count);
    std::memcpy(noted.data() + from, bytes, count);
}

// Goes member by member, so that any padding between them, whose bytes are arbitrary, stays out of
// the comparison.
void CoverMemo::NoteVertex(const auto& vertex) {
    Note(vertex.position);
    Note(vertex.uv);
    Note(vertex.color);
    Note(vertex.shading);
    Note(vertex.edge);
}

void CoverMemo::NoteTexture(const engine::AssetPtr<engine::Texture>& texture) {
    // A null pointer is noted too, so a run that loses its page differs from before.
    Note(texture.get());
    if (!texture) return;
    // Tells apart two states of one texture, whose address stays the same.
    Note(texture->revision);
    textures.push_back(texture);
}

}  // namespace host
