#pragma once

#include <boost/describe/enum.hpp>
#include <optional>

#include "engine/assets/Sprite.h"
#include "engine/render/UiBatch.h"
#include "engine/ui/Graphic.h"

namespace engine {

BOOST_DEFINE_ENUM_CLASS(Fill, None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise)

/// A sprite, or plain colour without one. A sprite with borders is drawn nine-slice, also when filled.
class Image : public Graphic {
public:
    const AssetPtr<Sprite>& ShownSprite() const { return overrideSprite ? overrideSprite : sprite; }
    /// Gives the node the shown sprite's own size.
    void SetNativeSize();
    void Paint(Painter& painter) const override;

    AssetPtr<Sprite> sprite;
    AssetPtr<Sprite> overrideSprite;  ///< Shown instead of `sprite` while set.
    bool keepAspect = false;
    bool grey = false;
    float borderScale = 1;  ///< Of a nine-slice sprite's corners.
    Fill fill = Fill::None;
    float fillAmount = 1;
    std::optional<UiHole> hole;  ///< Left undrawn; in the node's own space.
    /// The sprite has no pixel that is not fully opaque in its middle row of nine-slice cells, or
    /// anywhere when it has no borders, so that row may hide what lies below it. Plain colour needs no
    /// such word.
    bool opaque = false;

    BOOST_DESCRIBE_CLASS(Image, (Graphic),
                         (sprite, overrideSprite, keepAspect, grey, borderScale, fill, fillAmount, opaque),
                         (), ())
};

}  // namespace engine
