#pragma once

#include <boost/describe/class.hpp>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Painter;

/// A component beside a graphic that lets some hits through it.
class HitFilter {
public:
    virtual bool TakesPointerAt(Vec2 screen) const = 0;

protected:
    ~HitFilter() = default;
};

/// Something drawn in its node's rectangle. It takes a hit there even at alpha 0.
class Graphic : public Component {
public:
    virtual void Paint(Painter& painter) const = 0;

    Color color;
    bool takesHits = true;

    BOOST_DESCRIBE_CLASS(Graphic, (), (color, takesHits), (), ())
};

}  // namespace engine
