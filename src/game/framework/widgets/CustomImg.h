#pragma once

#include "engine/ui/Image.h"
#include "game/Prelude.h"

namespace game {

/// An image that takes a tap only inside a polygon.
class CustomImg : public Image, public HitFilter {
public:
    bool TakesPointerAt(Vec2 screen) const override;

    std::vector<Vec2> polygon;  ///< Its corners in order, in the node's own space.

    BOOST_DESCRIBE_CLASS(CustomImg, (Image), (polygon), (), ())
};

}  // namespace game
