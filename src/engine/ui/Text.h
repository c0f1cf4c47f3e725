#pragma once

#include <string>

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// UTF-8 text with `<color=...>` and `<b>`. Unlike other graphics it takes no hits unless told to.
class Text final : public Graphic {
public:
    Text();

    /// On one line, and wrapped at the node's width. Both are valid at once and without a window.
    float PreferredWidth() const;
    float PreferredHeight() const;
    /// False when the text spills out of its rectangle even at its smallest size.
    bool Fits() const;
    /// As it is shown in the node's rectangle.
    const TextLayout& Shown() const;

    void Paint(Painter& painter) const override;
    /// Of its fields, those that lay it out.
    TextStyle Style() const;

    std::string text;
    float fontSize = 28;
    float minFontSize = 0;  ///< Above 0, the text shrinks to fit, down to this size.
    TextAlign alignment = TextAlign::MiddleCenter;
    bool wrap = true;
    bool bold = false;
    bool richText = true;  ///< Off, tags are shown as they stand.
    float lineSpacing = 1;
    float outline = 0;  ///< Its width in canvas units.
    Color outlineColor{0, 0, 0};

private:
    /// A layout, kept until what it was made from changes.
    struct Cached {
        const TextLayout& For(const std::string& newText, const TextStyle& newStyle, Vec2 newBox);

        std::string text;
        TextStyle style;
        Vec2 box{0};
        TextLayout layout;
    };

    mutable Cached shown;
    mutable Cached unwrapped;
    mutable Cached unshrunk;

    BOOST_DESCRIBE_CLASS(Text, (Graphic),
                         (text, fontSize, minFontSize, alignment, wrap, bold, richText, lineSpacing, outline,
                          outlineColor),
                         (), ())
};

}  // namespace engine
