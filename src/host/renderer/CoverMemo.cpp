#include "host/renderer/CoverMemo.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

namespace host {
namespace {

using engine::Vec2;

/// Whether a triangle whose corners lie within `low` to `high`, in pixels, may touch one of `rects`; with
/// a pixel to spare for rounding.
bool MayTouch(Vec2 low, Vec2 high, std::span<const PixelRect> rects) {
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

    const Vec2 pixelsPerUnit = Vec2(size) / engine::kScreenSize;
    for (const engine::UiRun& run : interface.runs) {
        bool begun = false;
        for (std::uint32_t i = run.firstIndex; i < run.firstIndex + run.indexCount; i += 3) {
            Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
            for (std::uint32_t corner = i; corner < i + 3; ++corner) {
                const Vec2 pixel = interface.vertices[interface.indices[corner]].position * pixelsPerUnit;
                low = glm::min(low, pixel);
                high = glm::max(high, pixel);
            }
            if (!MayTouch(low, high, covered)) continue;
            if (!std::exchange(begun, true)) {
                NoteTexture(run.picture);
                NoteTexture(run.glyphs);
                Note(run.clip.has_value());
                if (run.clip) Note(*run.clip);
                Note(run.hole.has_value());
                if (run.hole) {
                    Note(run.hole->center);
                    Note(run.hole->halfSize);
                    Note(run.hole->radius);
                }
                Note(run.opaque);
            }
            for (std::uint32_t corner = i; corner < i + 3; ++corner) {
                NoteVertex(interface.vertices[interface.indices[corner]]);
            }
        }
        // Where one run ends and the next begins.
        if (begun) Note(~0u);
    }

    for (const engine::UiRun& run : overlay.runs) {
        bool begun = false;
        for (std::uint32_t i = run.firstIndex; i < run.firstIndex + run.indexCount; i += 3) {
            Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
            for (std::uint32_t corner = i; corner < i + 3; ++corner) {
                const engine::Vec4 position = overlay.vertices[overlay.indices[corner]].position;
                if (position.w <= 0) {
                    // Behind the eye it may be anywhere.
                    low = Vec2(std::numeric_limits<float>::lowest());
                    high = Vec2(std::numeric_limits<float>::max());
                    break;
                }
                const Vec2 pixel = (Vec2(position) / position.w * 0.5f + 0.5f) * Vec2(size);
                low = glm::min(low, pixel);
                high = glm::max(high, pixel);
            }
            if (!MayTouch(low, high, covered)) continue;
            if (!std::exchange(begun, true)) {
                NoteTexture(run.picture);
                NoteTexture(run.glyphs);
            }
            for (std::uint32_t corner = i; corner < i + 3; ++corner) {
                NoteVertex(overlay.vertices[overlay.indices[corner]]);
            }
        }
        if (begun) Note(~1u);
    }

    const bool same = !last.empty() && noted == last;
    std::swap(noted, last);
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

void CoverMemo::NoteVertex(const auto& vertex) {
    Note(vertex.position);
    Note(vertex.uv);
    Note(vertex.color);
    Note(vertex.shading);
    Note(vertex.edge);
}

void CoverMemo::NoteTexture(const engine::AssetPtr<engine::Texture>& texture) {
    Note(texture.get());
    if (!texture) return;
    Note(texture->revision);
    textures.push_back(texture);
}

}  // namespace host
