#pragma once

#include <boost/describe/class.hpp>

#include "engine/animation/Fadeable.h"
#include "engine/scene/Component.h"

namespace engine {

/// Fades a subtree, and decides whether it takes hits and whether its controls answer.
class CanvasGroup : public Component, public Fadeable {
public:
    float Opacity() const override { return alpha; }
    void SetOpacity(float opacity) override { alpha = opacity; }

    float alpha = 1;
    bool takesHits = true;
    bool interactable = true;

    BOOST_DESCRIBE_CLASS(CanvasGroup, (), (alpha, takesHits, interactable), (), ())
};

}  // namespace engine
