/*
 * Works out how a widget and its ancestors affect its alpha, clipping, hits and button look. `Of`
 * climbs to the root and applies `Entering` on the way back down, so each node starts from its
 * parent's finished state. `Uncut` and `IsFadedOut` then judge from that state what is left to
 * see.
 */
#include "engine/ui/WidgetState.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Clip.h"

namespace engine {

namespace {

/// Inside out where they do not meet.
Rect Overlap(const Rect& a, const Rect& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

}  // namespace

WidgetState WidgetState::Of(const Node& widget) {
    const Ref<Node> parent = widget.Parent();
    return (parent ? Of(*parent) : WidgetState{}).Entering(widget);
}

WidgetState WidgetState::Entering(const Node& child) const {
    WidgetState state = *this;
    for (const auto& component : child.Components()) {
        if (!component->IsEnabled()) continue;
        if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get())) {
            // Alphas multiply down the tree: 0.5 inside 0.5 gives 0.25.
            state.alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
            state.takesHits &= group->takesHits;
        } else if (const auto* button = dynamic_cast<const Button*>(component.get())) {
            // Assigned, not merged: an enabled button replaces what buttons above it set.
            state.grey = button->greyWhenOff && !button->interactable;
            state.pressed = button->darkWhenPressed && button->IsPressed();
        } else if (dynamic_cast<const Clip*>(component.get()) != nullptr) {
            const Rect own = Canvas::ScreenRect(child);
            state.clip = clip ? Overlap(*clip, own) : own;
        }
    }
    return state;
}

std::optional<Rect> WidgetState::Uncut(const Rect& screenRect) const {
    Rect rest = Overlap(screenRect, {Vec2(0), kScreenSize});
    if (clip) rest = Overlap(rest, *clip);
    for (const int axis : {0, 1}) {
        // A rectangle that only touches an edge is gone, but a node without a size is where it is.
        const bool hasExtent = screenRect.Size()[axis] > 0;
        // Against a clip ending at x 100, a rectangle from 100 to 150 is left with 0 and dropped,
        // while a node of zero width at 100 stays.
        if (hasExtent ? rest.Size()[axis] <= 0 : rest.Size()[axis] < 0) return std::nullopt;
    }
    return rest;
}

bool WidgetState::IsFadedOut() const {
    return alpha < 1.0f / 255;
}

}  // namespace engine
