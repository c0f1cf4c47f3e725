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

std::vector<PixelRect> OpenArea(glm::ivec2 size, std::span<const engine::UiCover> covers) {
    const engine::Vec2 pixelsPerUnit = engine::Vec2(size) / engine::kScreenSize;
    std::vector<PixelRect> inside;
    for (const engine::UiCover& cover : covers) {
        // Only the pixels that lie wholly inside are painted whole.
        const PixelRect pixels{glm::ceil(cover.rect.min * pixelsPerUnit - 1e-3f),
                               glm::floor(cover.rect.max * pixelsPerUnit + 1e-3f)};
        if (!IsEmpty(pixels)) inside.push_back(pixels);
    }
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

}  // namespace host
