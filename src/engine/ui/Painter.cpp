/*
 * Turns a widget's polygons into screen-space vertices, indices and runs of a shared batch.
 * Picture and Letter choose colour, shading and texture slot, then both go through Add, which
 * extends the last run or starts another and records covers. A hole applies only to shapes added
 * after SetHole, so it has to be set first.
 */
#include "engine/ui/Painter.h"

#include <algorithm>

namespace engine {

namespace {

constexpr float kPressedBrightness = 0.86f;
const Vec2 kPlainColorUv{-1};
/// In square screen units. Below it, a draw call without blending costs more than blending saves.
constexpr float kSmallestCover = 20000;

/// Adds a cover, joined to the last one when the two make a rectangle together.
void AddCover(std::vector<UiCover>& covers, const UiCover& cover) {
    // Only the latest cover is tried, and edges must match exactly: x 0 to 100 and x 100 to 250
    // over the same y range become 0 to 250. The joined cover keeps the earlier one's index.
    if (!covers.empty()) {
        Rect& last = covers.back().rect;
        const Rect& next = cover.rect;
        const bool sideBySide = last.min.y == next.min.y && last.max.y == next.max.y &&
                                (last.max.x == next.min.x || next.max.x == last.min.x);
        const bool oneAboveTheOther = last.min.x == next.min.x && last.max.x == next.max.x &&
                                      (last.max.y == next.min.y || next.max.y == last.min.y);
        if (sideBySide || oneAboveTheOther) {
            last = {glm::min(last.min, next.min), glm::max(last.max, next.max)};
            return;
        }
    }
    covers.push_back(cover);
}

}  // namespace

Painter::Painter(UiBatch& batch, const Node& widget, const WidgetState& state)
    : batch(batch), transform(widget), state(state) {}

bool Painter::Shows(const Rect& bounds, Color color) const {
    // Tests the packed alpha, so a faint colour that rounds to 0 counts as unseen.
    return Pack(color).a > 0 && !transform.IsFlattened() && state.Uncut(transform.ToScreen(bounds));
}

void Painter::SetHole(const UiHole& localHole) {
    const float shorter = std::min(localHole.halfSize.x, localHole.halfSize.y);
    // Keeps the division below from a zero divisor; such a hole changes nothing.
    if (shorter <= 0) return;
    const Rect rect = transform.ToScreen(
        Rect{localHole.center - localHole.halfSize, localHole.center + localHole.halfSize});
    const Vec2 half = rect.Size() * 0.5f;
    // The radius keeps its share of the shorter half side: radius 10 in a half size of 50 by 20
    // becomes 20 when the screen half size is 100 by 40.
    hole = {rect.Center(), half, localHole.radius / shorter * std::min(half.x, half.y)};
}

void Painter::Picture(std::span<const Corner> corners, const AssetPtr<Texture>& page, Color color, bool grey,
                      bool opaque, std::optional<glm::u8vec4> uniform) {
    const UiShading shading = grey || state.grey ? UiShading::GreyPicture : UiShading::Picture;
    const glm::u8vec4 packed = Pack(color);
    // Any tint, fade, press darkening or grey would alter the page's colour, so the shortcut needs
    // pure white at full alpha.
    if (uniform && packed == glm::u8vec4(255) && shading == UiShading::Picture) {
        // The same pixels, without sampling the page.
        Add(corners, {.color = *uniform, .shading = shading}, &UiRun::picture, nullptr, opaque);
        return;
    }
    Add(corners, {.color = packed, .shading = shading}, &UiRun::picture, page, opaque);
}

void Painter::Letter(const GlyphQuad& quad, Vec2 offset) {
    const UiVertex look{.color = Pack(quad.color), .shading = UiShading::Glyph, .edge = quad.edge};
    Add(CornersOf({quad.rect.min + offset, quad.rect.max + offset}, quad.uv), look, &UiRun::glyphs,
        quad.page);
}

void Painter::Add(std::span<const Corner> corners, UiVertex look, AssetPtr<Texture> UiRun::*slot,
                  const AssetPtr<Texture>& page, bool opaque) {
    // Cutting may leave an empty polygon; returning here also avoids starting a run without
    // indices.
    if (corners.size() < 3) return;

    // A large upright rectangle in an opaque colour: drawn without blending, and a cover unless a clip
    // cuts it, since the clip's pixels are rounded.
    const std::optional<Rect> bounds =
        opaque && look.color.a == 255 && !hole ? UprightBounds(corners) : std::nullopt;
    const std::optional<Rect> shown = bounds ? state.Uncut(*bounds) : std::nullopt;
    // The area is measured after clipping: 200 by 100 visible units just reach the limit.
    const bool unblended = shown && shown->Size().x * shown->Size().y >= kSmallestCover;
    // Pictures and glyphs have separate slots, so one run can hold a page of each. A shape without
    // a page, or a run whose slot is still empty, never conflicts over textures.
    const auto joins = [&](const UiRun& run) {
        return run.clip == state.clip && run.hole == hole && run.opaque == unblended &&
               (!page || !(run.*slot) || run.*slot == page);
    };
    // Taken before any index is added, so a new run and a cover both start at this shape.
    const auto firstIndex = static_cast<std::uint32_t>(batch.indices.size());
    if (batch.runs.empty() || !joins(batch.runs.back())) {
        batch.runs.push_back(
            {.clip = state.clip, .hole = hole, .firstIndex = firstIndex, .opaque = unblended});
    }
    if (unblended && shown == WidgetState{}.Uncut(*bounds)) AddCover(batch.covers, {*shown, firstIndex});
    UiRun& run = batch.runs.back();
    if (!(run.*slot)) run.*slot = page;

    const auto first = static_cast<std::uint32_t>(batch.vertices.size());
    for (const Corner& corner : corners) {
        look.position = transform.ToScreen(corner.position);
        look.uv = page ? corner.uv : kPlainColorUv;
        batch.vertices.push_back(look);
    }
    // A fan around the first corner, which is why polygons must be convex: four corners give
    // triangles 0, 1, 2 and 0, 2, 3.
    for (std::uint32_t i = 2; i < corners.size(); ++i) {
        batch.indices.insert(batch.indices.end(), {first, first + i - 1, first + i});
        run.indexCount += 3;
    }
}

std::optional<Rect> Painter::UprightBounds(std::span<const Corner> corners) const {
    if (corners.size() != 4) return std::nullopt;
    std::array<Vec2, 4> screen{};
    std::ranges::transform(corners, screen.begin(),
                           [&](const Corner& corner) { return transform.ToScreen(corner.position); });
    for (std::size_t i = 0; i < screen.size(); ++i) {
        const Vec2 side = screen[(i + 1) % screen.size()] - screen[i];
        if (side.x != 0 && side.y != 0) return std::nullopt;  // turned, or no rectangle
    }
    // Corners 0 and 2 are opposite, and min and max put them in order even when the widget is
    // mirrored or turned by a quarter.
    return Rect{glm::min(screen[0], screen[2]), glm::max(screen[0], screen[2])};
}

glm::u8vec4 Painter::Pack(Color color) const {
    const float brightness = state.pressed ? kPressedBrightness : 1;
    const Vec4 shown(Vec3(color.r, color.g, color.b) * brightness, color.a * state.alpha);
    // Adding a half rounds to the nearest step: alpha 0.5 becomes 128, and pressed white becomes
    // 219 in each colour channel. Clamping first keeps the conversion within a byte.
    return glm::u8vec4(glm::clamp(shown, 0.0f, 1.0f) * 255.0f + 0.5f);
}

std::array<Painter::Corner, 4> CornersOf(const Rect& rect, const Rect& uv) {
    return {{{rect.min, {uv.min.x, uv.max.y}},
             {{rect.max.x, rect.min.y}, uv.max},
             {rect.max, {uv.max.x, uv.min.y}},
             {{rect.min.x, rect.max.y}, uv.min}}};
}

}  // namespace engine
