#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class Text;

// What the player can see and reach, worked out without drawing.

/// The part of a widget's rectangle that is on screen and not clipped. Nothing when there is none, or
/// when the widget is inactive, flattened, faded out by a group or below no running canvas.
std::optional<Rect> VisibleRect(const Node& widget);

/// Whether it has a visible rectangle, and is more than a graphic that is switched off or clear.
bool IsVisible(const Node& widget);

/// The node that a press at `screen` would go to: the nearest with a control, from the graphic that is
/// hit upward, or else that graphic's own. Empty over the bare scene.
Ref<Node> PressTarget(Vec2 screen);

/// The visible texts that do not fit their rectangles.
std::vector<Ref<Text>> SpillingTexts();

/// The screen rectangle of what a visible text draws, without the empty room of its node.
std::optional<Rect> InkRect(const Text& text);

/// Pairs of visible texts below `root` whose letters touch or overlap, neither within the other's node;
/// the labels of two buttons must keep further apart.
std::vector<std::pair<Ref<Text>, Ref<Text>>> TouchingTexts(const Node& root);

/// The visible graphics below `root` that the screen's edge cuts: partly on the screen and no wider or
/// higher than it. Clips and masks are left to their owners.
std::vector<Ref<Node>> WidgetsCutByTheScreen(const Node& root);

}  // namespace engine
