#pragma once

#include <string>

#include "engine/render/WorldGraphic.h"

namespace engine {

/// A label or a sign in the scene.
class WorldText : public WorldGraphic {
public:
    void Draw(BlendedList& list, const Mat4& toClip) const override;

    std::string text;
    float maxWidth = 0;  ///< Above 0, a wider text shrinks to this.
    bool bold = true;
    float outline = 0;  ///< Its width, in the units of `size`.
    Color outlineColor = Color::Hex(0x26304a);

    BOOST_DESCRIBE_CLASS(WorldText, (WorldGraphic), (text, maxWidth, bold, outline, outlineColor), (), ())
};

}  // namespace engine
