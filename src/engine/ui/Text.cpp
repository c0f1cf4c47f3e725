/*
 * Lays out a string and paints its glyphs, remaking a layout only when the string, the style or
 * the box differs from the last request. Three separate caches serve the shown text and the two
 * preferred sizes, so asking for one does not discard another.
 */
#include "engine/ui/Text.h"

#include "engine/scene/Node.h"
#include "engine/ui/Painter.h"

namespace engine {

Text::Text() {
    takesHits = false;
}

float Text::PreferredWidth() const {
    TextStyle style = Style();
    // Without a smallest size the text does not shrink, so the width is that at the full font
    // size.
    style.minFontSize = 0;
    return unwrapped.For(text, style, Vec2(0)).Size().x;
}

float Text::PreferredHeight() const {
    TextStyle style = Style();
    style.minFontSize = 0;
    return unshrunk.For(text, style, {GetNode().Size().x, 0}).Size().y;
}

bool Text::Fits() const {
    return Shown().Fits();
}

const TextLayout& Text::Shown() const {
    return shown.For(text, Style(), GetNode().Size());
}

void Text::Paint(Painter& painter) const {
    if (text.empty()) return;
    const Rect box = GetNode().LocalRect();
    const TextLayout& layout = Shown();
    // Text larger than its box may stick out on any side, depending on the alignment, so the box
    // grows by the whole surplus on each before the visibility test.
    const Vec2 spill = glm::max(layout.Size() - box.Size(), Vec2(0)) + outline;
    if (!painter.Shows({box.min - spill, box.max + spill}, color)) return;
    for (const GlyphQuad& quad : layout.Quads(color, outline, outlineColor)) painter.Letter(quad, box.min);
}

TextStyle Text::Style() const {
    // Colour and outline are left out: they go to Quads, and changing them keeps the cached
    // layout.
    return {fontSize, minFontSize, alignment, wrap, bold, richText, lineSpacing};
}

const TextLayout& Text::Cached::For(const std::string& newText, const TextStyle& newStyle, Vec2 newBox) {
    // A layout without lines was made before the fonts had been loaded.
    if (layout.LineCount() == 0 || box != newBox || style != newStyle || text != newText) {
        layout = TextLayout(newText, newStyle, newBox);
        text = newText;
        style = newStyle;
        box = newBox;
    }
    return layout;
}

}  // namespace engine
