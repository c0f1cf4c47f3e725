#pragma once

#include <boost/describe/class.hpp>

#include "engine/math/Ease.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace game {

/// Lets a template give the easing of its node's slide.
class TweenCurve : public Component {
public:
    Curve animationCurve;

    BOOST_DESCRIBE_CLASS(TweenCurve, (), (animationCurve), (), ())
};

}  // namespace game
