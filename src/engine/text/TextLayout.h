#pragma once

#include <boost/describe/enum.hpp>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/math/Color.h"

namespace engine {

struct Glyph;

BOOST_DEFINE_ENUM_CLASS(TextAlign, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                        LowerLeft, LowerCenter, LowerRight)

/// The shares of the spare room that an alignment leaves to the left and above.
Vec2 AlignmentShares(TextAlign alignment);

struct TextStyle {
    float fontSize = 28;
    float minFontSize = 0;  ///< Above 0, the text shrinks to fit, down to this size.
    TextAlign alignment = TextAlign::MiddleCenter;
    bool wrap = true;
    bool bold = false;
    bool richText = true;
    float lineSpacing = 1;

    bool operator==(const TextStyle&) const = default;
};

/// One picture of a letter or of its outline.
struct GlyphQuad {
    Rect rect;
    Rect uv;  ///< `min` belongs to the top left of `rect`.
    AssetPtr<Texture> page;
    Color color;
    std::uint8_t edge = 128;  ///< The distance-field value at which it ends.
};

/// A text set in a box, in the box's units from its bottom left. It is empty while the world has no
/// fonts, and must not be drawn in another world.
class TextLayout {
public:
    static constexpr float kLineHeight = 1.2f;  ///< In ems.

    TextLayout() = default;
    /// A box without width does not wrap.
    TextLayout(std::string_view text, const TextStyle& style, Vec2 box);

    /// After shrinking.
    float FontSize() const { return fontSize; }
    int LineCount() const { return lineCount; }
    /// The widest line, and the height of all lines.
    Vec2 Size() const { return size; }
    /// False when it spills out of the box, or a word had to be split.
    bool Fits() const { return fits; }
    /// The middle of the last line's end, where a caret goes.
    Vec2 End() const { return end; }

    /// Back to front. `outline` is a width in the box's units; the alpha of `color` fades everything.
    std::vector<GlyphQuad> Quads(Color color, float outline = 0, Color outlineColor = {}) const;

private:
    struct Letter {
        const Glyph* glyph;
        Vec2 pen;
        std::optional<Color> color;
    };

    std::vector<Letter> letters;
    float fontSize = 0;
    int lineCount = 0;
    Vec2 size{0};
    Vec2 end{0};
    bool fits = true;
};

}  // namespace engine
