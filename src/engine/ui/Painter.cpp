#include "engine/ui/Painter.h"

namespace engine {

namespace {

constexpr float kPressedBrightness = 0.86f;
const Vec2 kPlainColorUv{-1};

}  // namespace

Painter::Painter(UiBatch& batch, const Node& widget, const WidgetState& state)
    : batch(batch), transform(widget), state(state) {}

bool Painter::Shows(const Rect& bounds, Color color) const {
    return Pack(color).a > 0 && !transform.IsFlattened() && state.Uncut(transform.ToScreen(bounds));
}

void Painter::SetHole(const UiHole& localHole) {
    const float shorter = std::min(localHole.halfSize.x, localHole.halfSize.y);
    if (shorter <= 0) return;
    const Rect rect = transform.ToScreen(
        Rect{localHole.center - localHole.halfSize, localHole.center + localHole.halfSize});
    const Vec2 half = rect.Size() * 0.5f;
    hole = {rect.Center(), half, localHole.radius / shorter * std::min(half.x, half.y)};
}

void Painter::Picture(std::span<const Corner> corners, const AssetPtr<Texture>& page, Color color,
                      bool grey) {
    const UiShading shading = grey || state.grey ? UiShading::GreyPicture : UiShading::Picture;
    Add(corners, {.color = Pack(color), .shading = shading}, &UiRun::picture, page);
}

void Painter::Letter(const GlyphQuad& quad, Vec2 offset) {
    const UiVertex look{.color = Pack(quad.color), .shading = UiShading::Glyph, .edge = quad.edge};
    Add(CornersOf({quad.rect.min + offset, quad.rect.max + offset}, quad.uv), look, &UiRun::glyphs,
        quad.page);
}

void Painter::Add(std::span<const Corner> corners, UiVertex look, AssetPtr<Texture> UiRun::*slot,
                  const AssetPtr<Texture>& page) {
    if (corners.size() < 3) return;

    const auto joins = [&](const UiRun& run) {
        return run.clip == state.clip && run.hole == hole && (!page || !(run.*slot) || run.*slot == page);
    };
    if (batch.runs.empty() || !joins(batch.runs.back())) {
        batch.runs.push_back({.clip = state.clip,
                              .hole = hole,
                              .firstIndex = static_cast<std::uint32_t>(batch.indices.size())});
    }
    UiRun& run = batch.runs.back();
    if (!(run.*slot)) run.*slot = page;

    const auto first = static_cast<std::uint32_t>(batch.vertices.size());
    for (const Corner& corner : corners) {
        look.position = transform.ToScreen(corner.position);
        look.uv = page ? corner.uv : kPlainColorUv;
        batch.vertices.push_back(look);
    }
    for (std::uint32_t i = 2; i < corners.size(); ++i) {
        batch.indices.insert(batch.indices.end(), {first, first + i - 1, first + i});
        run.indexCount += 3;
    }
}

glm::u8vec4 Painter::Pack(Color color) const {
    const float brightness = state.pressed ? kPressedBrightness : 1;
    const Vec4 shown(Vec3(color.r, color.g, color.b) * brightness, color.a * state.alpha);
    return glm::u8vec4(glm::clamp(shown, 0.0f, 1.0f) * 255.0f + 0.5f);
}

std::array<Painter::Corner, 4> CornersOf(const Rect& rect, const Rect& uv) {
    return {{{rect.min, {uv.min.x, uv.max.y}},
             {{rect.max.x, rect.min.y}, uv.max},
             {rect.max, {uv.max.x, uv.min.y}},
             {{rect.min.x, rect.max.y}, uv.min}}};
}

}  // namespace engine
