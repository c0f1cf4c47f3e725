#pragma once

#include <optional>

#include "engine/math/Math.h"

namespace engine {

class Node;

/// From a widget's own space to the screen. Depth plays no part.
class ScreenTransform {
public:
    explicit ScreenTransform(const Node& widget);

    Vec2 ToScreen(Vec2 local) const { return origin + axes * local; }
    /// The upright rectangle around it.
    Rect ToScreen(const Rect& local) const;
    /// Nothing when the widget is flattened.
    std::optional<Vec2> ToLocal(Vec2 screen) const;
    bool IsFlattened() const;

private:
    glm::mat2 axes;
    Vec2 origin;
};

}  // namespace engine
