#include "host/renderer/OpenArea.h"

#include <algorithm>

namespace host {
namespace {

/// More pieces cost more draw calls than the pixels they save.
constexpr std::size_t kMostPieces = 6;

bool IsEmpty(const PixelRect& rect) {
    return rect.max.x <= rect.min.x || rect.max.y <= rect.min.y;
}

/// What is left of `open` around `cover`.
void Subtract(const PixelRect& open, const PixelRect& cover, std::vector<PixelRect>& left) {
    const PixelRect common{glm::max(open.min, cover.min), glm::min(open.max, cover.max)};
    if (IsEmpty(common)) {
        left.push_back(open);
        return;
    }
    // The bands below and above across the whole width, then the strips beside.
    for (const PixelRect piece :
         {PixelRect{open.min, {open.max.x, common.min.y}}, PixelRect{{open.min.x, common.max.y}, open.max},
          PixelRect{{open.min.x, common.min.y}, {common.min.x, common.max.y}},
          PixelRect{{common.max.x, common.min.y}, {open.max.x, common.max.y}}}) {
        if (!IsEmpty(piece)) left.push_back(piece);
    }
}

}  // namespace

std::vector<PixelRect> CoveredPixels(glm::ivec2 size, std::span<const engine::UiCover> covers) {
    const engine::Vec2 pixelsPerUnit = engine::Vec2(size) / engine::kScreenSize;
    std::vector<PixelRect> inside;
    for (const engine::UiCover& cover : covers) {
        // Only the pixels that lie wholly inside are painted whole.
        const PixelRect pixels{glm::ceil(cover.rect.min * pixelsPerUnit - 1e-3f),
                               glm::floor(cover.rect.max * pixelsPerUnit + 1e-3f)};
        if (!IsEmpty(pixels)) inside.push_back(pixels);
    }
    return inside;
}

std::vector<PixelRect> OpenArea(glm::ivec2 size, std::span<const engine::UiCover> covers) {
    std::vector<PixelRect> inside = CoveredPixels(size, covers);
    const auto area = [](const PixelRect& rect) {
        return (rect.max.x - rect.min.x) * (rect.max.y - rect.min.y);
    };
    std::ranges::sort(inside, std::greater{}, area);

    std::vector<PixelRect> open{{glm::ivec2(0), size}};
    for (const PixelRect& cover : inside) {
        std::vector<PixelRect> left;
        for (const PixelRect& rect : open) Subtract(rect, cover, left);
        if (left.size() <= kMostPieces) open = std::move(left);
    }
    return open;
}

void KeepTouching(std::span<const engine::UiVertex> vertices, std::span<const std::uint32_t> indices,
                  engine::Vec2 pixelsPerUnit, const PixelRect& rect, std::vector<std::uint32_t>& kept) {
    // A triangle draws the pixels whose centres it covers. Those of the rectangle lie half a pixel inside
    // it; a sixteenth of a pixel is to spare for rounding, far more than a device's.
    constexpr float kInside = 0.5f - 1 / 16.0f;
    const engine::Vec2 low = (engine::Vec2(rect.min) + kInside) / pixelsPerUnit;
    const engine::Vec2 high = (engine::Vec2(rect.max) - kInside) / pixelsPerUnit;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const engine::Vec2 a = vertices[indices[i]].position;
        const engine::Vec2 b = vertices[indices[i + 1]].position;
        const engine::Vec2 c = vertices[indices[i + 2]].position;
        const engine::Vec2 least = glm::min(a, glm::min(b, c));
        const engine::Vec2 most = glm::max(a, glm::max(b, c));
        if (glm::all(glm::lessThan(least, high)) && glm::all(glm::greaterThan(most, low)))
            kept.insert(kept.end(), &indices[i], &indices[i] + 3);
    }
}

}  // namespace host
