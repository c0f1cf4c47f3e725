#pragma once

#include "drive/DrivenGame.h"
#include "engine/scene/Node.h"

namespace drive {

/// Plays through the pointer and the keys alone, as a person does. Points are in screen units from the
/// bottom left.
class Hand {
public:
    explicit Hand(Stepper& game) : game(game) {}

    /// Where a press reaches the node. Gives it a moment to appear, come to rest and be uncovered, and
    /// drags its list or the map to it. Throws `Failure` when something else would take the press.
    Vec2 Reach(std::string_view path);
    Vec2 Reach(Ref<Node> node);

    void Tap(std::string_view path) { TapAt(Reach(path)); }
    /// Afterwards it waits until the game's buttons answer again.
    void TapAt(Vec2 point, double holdSeconds = 0);
    /// The bare press and release, with no wait after them.
    void Press(Vec2 point, double holdSeconds = 0);
    /// Comes to rest before it lets go, so nothing glides on.
    void Drag(Vec2 from, Vec2 offset);
    /// Wheel notches over the bare map; positive ones zoom in.
    void Zoom(int notches);
    void Type(std::string_view text);

private:
    using Finder = std::function<std::vector<Ref<Node>>()>;

    Vec2 Reach(const Finder& find, std::string_view name);
    std::optional<Vec2> AwaitPressPoint(const Finder& find, double patience);
    /// One drag toward the middle of its list or of the screen. False when the node does not follow.
    bool BringCloser(const Ref<Node>& node);
    void Deliver();

    Stepper& game;
};

}  // namespace drive
