#pragma once

#include <optional>

#include "engine/scene/Node.h"

// What a player sees of the running game, and where a press would land.
namespace drive {

using namespace engine;

/// The active nodes whose paths end in `path`, in scene order. In a path, "Cell[2]" is the second active
/// child of that name.
std::vector<Ref<Node>> FindActive(std::string_view path);
/// The name by which a path singles the node out among its siblings.
std::string UniqueName(const Node& node);

bool IsWidget(const Node& node);
/// A widget must be on screen, or hold one that is; an object of the map may be anywhere on it.
bool IsShown(const Node& node);
/// The first that `FindActive` gives and that is shown.
Ref<Node> FindShown(std::string_view path);
/// The node's own text, without its tags.
std::optional<std::string> OwnText(const Node& node);
/// That, or else the first text below it.
std::optional<std::string> TextOf(const Node& node);

/// Where its middle is, which may be off the screen.
Vec2 ScreenPosition(const Node& node);
/// A point where a press reaches the node, or the control that it holds or is part of.
std::optional<Vec2> PressPoint(const Node& node);
/// An object of the map with a box for taps, in reach or not.
bool IsTappableObject(const Node& node);
/// Whether the node itself answers a tap, and is in reach of one.
bool CanBeTapped(const Node& node);
/// What a press at `screen` would go to, for a message.
std::string WhatIsAt(Vec2 screen);
/// What keeps part of the node from the player's sight: the screen's edge, or a widget over it other than
/// those that hang over the map. A map object counts by its tap boxes. Nothing when all of it is seen.
std::optional<std::string> WhatHides(const Node& node);
/// The point nearest the middle of the screen where the bare map can be pressed.
std::optional<Vec2> BareMapPoint();

}  // namespace drive
