#pragma once

#include <optional>

#include "engine/math/Math.h"

namespace engine {

class Node;

/// What the groups, clips and buttons on a widget and above it impose on it.
struct WidgetState {
    static WidgetState Of(const Node& widget);
    /// That of a child of the widget that has this state.
    WidgetState Entering(const Node& child) const;

    /// What the clips and the screen's edges leave of a rectangle on the screen.
    std::optional<Rect> Uncut(const Rect& screenRect) const;
    bool IsFadedOut() const;

    float alpha = 1;
    std::optional<Rect> clip;  ///< On the screen.
    bool takesHits = true;
    bool grey = false;
    bool pressed = false;
};

}  // namespace engine
