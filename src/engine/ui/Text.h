#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

BOOST_DEFINE_ENUM_CLASS(TextAlign, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                        LowerLeft, LowerCenter, LowerRight)

/// UTF-8 text with `<color=...>` and `<b>`. Unlike other graphics it takes no hits unless told to.
class Text : public Graphic {
public:
    Text();

    /// On one line, and wrapped at the node's width. Both are valid at once and without a window.
    float PreferredWidth() const;
    float PreferredHeight() const;
    /// False when the text spills out of its rectangle even at its smallest size.
    bool Fits() const;

    std::string text;
    float fontSize = 28;
    float minFontSize = 0;  ///< Above 0, the text shrinks to fit, down to this size.
    TextAlign alignment = TextAlign::MiddleCenter;
    bool wrap = true;
    bool bold = false;
    float lineSpacing = 1;
    float outline = 0;  ///< Its width in canvas units.
    Color outlineColor{0, 0, 0};

    BOOST_DESCRIBE_CLASS(Text, (Graphic),
                         (text, fontSize, minFontSize, alignment, wrap, bold, lineSpacing, outline, outlineColor),
                         (), ())
};

}  // namespace engine
