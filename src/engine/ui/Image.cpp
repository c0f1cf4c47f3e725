#include "engine/ui/Image.h"

#include <numbers>

#include "engine/scene/Node.h"
#include "engine/ui/Painter.h"

namespace engine {

namespace {

using Polygon = std::vector<Painter::Corner>;

/// A rectangle cut into three by three cells. Without borders all but the middle one are empty.
struct Slices {
    Slices(const Rect& rect, const Sprite* sprite, float borderScale)
        : cuts{rect.min, rect.min, rect.max, rect.max} {
        if (sprite == nullptr) return;
        const Vec2 low{sprite->border.x, sprite->border.w};
        const Vec2 high{sprite->border.z, sprite->border.y};

        // Corners that do not fit shrink on both axes, and so stay round.
        float scale = borderScale;
        for (const int axis : {0, 1}) {
            if (low[axis] + high[axis] > 0) scale = std::min(scale, rect.Size()[axis] / (low + high)[axis]);
        }
        cuts[1] += low * scale;
        cuts[2] -= high * scale;

        const Vec2 bottomLeft{sprite->uv.min.x, sprite->uv.max.y};
        const Vec2 topRight{sprite->uv.max.x, sprite->uv.min.y};
        const Vec2 uvPerUnit = (topRight - bottomLeft) / glm::max(sprite->size, Vec2(1));
        uvs = {bottomLeft, bottomLeft + low * uvPerUnit, topRight - high * uvPerUnit, topRight};
    }

    /// Visits each cell that has an area with its corners and its column and row, from the bottom left.
    template <class F>
    void ForEachCell(F&& visit) const {
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 3; ++x) {
                const Rect cell{{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}};
                const Rect uv{{uvs[x].x, uvs[y + 1].y}, {uvs[x + 1].x, uvs[y].y}};
                if (cell.Size().x > 0 && cell.Size().y > 0) visit(CornersOf(cell, uv), glm::ivec2(x, y));
            }
        }
    }

    std::array<Vec2, 4> cuts;  ///< From the bottom left.
    std::array<Vec2, 4> uvs{};
};

/// The part of `polygon` on the side of `point` that `inward` faces.
Polygon Cut(std::span<const Painter::Corner> polygon, Vec2 point, Vec2 inward) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Painter::Corner& a = polygon[i];
        const Painter::Corner& b = polygon[(i + 1) % polygon.size()];
        const float depthA = glm::dot(a.position - point, inward);
        const float depthB = glm::dot(b.position - point, inward);
        if (depthA >= 0) kept.push_back(a);
        if (depthA * depthB < 0) {
            const float t = depthA / (depthA - depthB);
            kept.push_back({glm::mix(a.position, b.position, t), glm::mix(a.uv, b.uv, t)});
        }
    }
    return kept;
}

/// The part of `polygon` between two hands of a clock, in turns from the top, at most half a turn apart.
Polygon CutSector(std::span<const Painter::Corner> polygon, Vec2 center, float from, float to) {
    const auto clockwiseOf = [](float turns) {
        const float angle = turns * 2 * std::numbers::pi_v<float>;
        return Vec2(std::cos(angle), -std::sin(angle));
    };
    return Cut(Cut(polygon, center, clockwiseOf(from)), center, -clockwiseOf(to));
}

Rect FilledPart(Rect rect, Fill fill, float amount) {
    const Vec2 empty = rect.Size() * (1 - amount);
    if (fill == Fill::FromLeft) rect.max.x -= empty.x;
    if (fill == Fill::FromRight) rect.min.x += empty.x;
    if (fill == Fill::FromBottom) rect.max.y -= empty.y;
    if (fill == Fill::FromTop) rect.min.y += empty.y;
    return rect;
}

Rect UvOfPart(const Rect& part, const Rect& whole, const Rect& uv) {
    const auto uvAt = [&](float x, float y) {
        return uv.min + uv.Size() * Vec2(x - whole.min.x, whole.max.y - y) / whole.Size();
    };
    return {uvAt(part.min.x, part.max.y), uvAt(part.max.x, part.min.y)};
}

Rect FitInside(const Rect& rect, Vec2 shape) {
    const Vec2 scales = rect.Size() / glm::max(shape, Vec2(1));
    const Vec2 half = shape * std::min(scales.x, scales.y) * 0.5f;
    return {rect.Center() - half, rect.Center() + half};
}

}  // namespace

void Image::SetNativeSize() {
    if (ShownSprite()) GetNode().SetSize(ShownSprite()->size);
}

void Image::Paint(Painter& painter) const {
    const Sprite* shown = ShownSprite().get();
    Rect rect = GetNode().LocalRect();
    if (shown != nullptr && keepAspect) rect = FitInside(rect, shown->size);
    const float amount = fill == Fill::None ? 1 : std::min(fillAmount, 1.0f);
    if (!(amount > 0) || rect.Size().x <= 0 || rect.Size().y <= 0 || !painter.Shows(rect, color)) return;

    if (hole) painter.SetHole(*hole);
    const AssetPtr<Texture> page = shown != nullptr ? shown->texture : nullptr;
    const auto paint = [&](std::span<const Painter::Corner> part, bool opaquePart = false,
                           std::optional<glm::u8vec4> uniform = std::nullopt) {
        painter.Picture(part, page, color, grey, opaquePart, uniform);
    };
    const Rect filled = FilledPart(rect, fill, amount);

    if (amount < 1 && (fill == Fill::Clockwise || fill == Fill::Anticlockwise)) {
        const float from = fill == Fill::Clockwise ? 0 : -amount;
        Slices(rect, shown, borderScale).ForEachCell([&](const auto& cell, glm::ivec2) {
            paint(CutSector(cell, rect.Center(), from, from + amount / 2));
            paint(CutSector(cell, rect.Center(), from + amount / 2, from + amount));
        });
    } else if (amount < 1 && shown != nullptr && shown->border == Vec4(0)) {
        // A picture is uncovered as it fills, where a bar with borders grows and keeps both its ends.
        paint(CornersOf(filled, UvOfPart(filled, rect, shown->uv)));
    } else {
        Slices(filled, shown, borderScale).ForEachCell([&](const auto& cell, glm::ivec2 place) {
            // Only an opaque body has its own run already, which a plain middle cell does not split.
            const bool body = place.y == 1 && (opaque || shown == nullptr);
            paint(cell, body, body && place.x == 1 && shown != nullptr ? shown->centre : std::nullopt);
        });
    }
}

}  // namespace engine
