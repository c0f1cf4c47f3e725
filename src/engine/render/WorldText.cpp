/*
 * Lays the text out at one fixed font size and lets the matrix bring the glyph quads to the size
 * in the scene.
 */
#include "engine/render/WorldText.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/DrawList.h"
#include "engine/text/TextLayout.h"

namespace engine {

void WorldText::Draw(BlendedList& list, const Mat4& toClip) const {
    constexpr float kLayoutSize = 48;
    if (text.empty() || size <= 0) return;
    const TextLayout layout(text, {.fontSize = kLayoutSize, .wrap = false, .bold = bold}, Vec2(0));
    float scale = size / kLayoutSize;
    if (maxWidth > 0 && layout.Size().x * scale > maxWidth) scale = maxWidth / layout.Size().x;

    const Mat4 scaled = glm::scale(toClip, Vec3(scale));
    // The outline is given in layout units, because `scaled` shrinks it along with the glyphs:
    // with `size` 2, an outline of 0.1 becomes 2.4.
    for (const GlyphQuad& quad : layout.Quads(color, outline * kLayoutSize / size, outlineColor)) {
        list.AddQuad(scaled, quad.rect, quad.uv, quad.page,
                     {.color = ToBytes(quad.color), .shading = UiShading::Glyph, .edge = quad.edge});
    }
}

}  // namespace engine
