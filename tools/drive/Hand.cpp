/*
 * Turns wishes such as a tap on a path into pointer and key input, and plays the frames in which
 * the game takes it in. Reach looks for a point where a press lands on the node, waiting and
 * dragging until there is one. Every input event is followed by Deliver, so the game has handled
 * it before the next is sent.
 */
#include "drive/Hand.h"

#include <fmt/format.h>

#include "drive/Sight.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiQueries.h"

namespace drive {
namespace {

constexpr int kFinger = 0;
constexpr double kPatience = 1;          // Longer than a window takes to open or close.
constexpr double kPauseAfterTap = 0.15;  // A press blocks every button for 0.1 s.
constexpr double kRestBeforeRelease = 0.3;
constexpr float kStillness = 2;  // Units a frame.
constexpr int kDragFrames = 8;
constexpr float kLongestDrag = 400;
constexpr float kShortestDrag = 30;  // A shorter one might count as a tap.
constexpr int kMostDrags = 40;

std::optional<Vec2> FirstPressPoint(const std::vector<Ref<Node>>& nodes) {
    for (const Ref<Node>& node : nodes) {
        if (const auto point = PressPoint(*node)) return point;
    }
    return std::nullopt;
}

/// A window that is still opening takes no input: a player waits for its buttons to answer.
bool IsOpening(const std::vector<Ref<Node>>& nodes) {
    for (const Ref<Node>& node : nodes) {
        // Only the first node with a press point counts, the same one that FirstPressPoint picks.
        // A control that is not interactable is not waited for.
        if (!PressPoint(*node)) continue;
        const Ref<Control> control = node->Get<Control>();
        return control && control->interactable && control->IsRunning() && !control->Answers();
    }
    return false;
}

}  // namespace

Vec2 Hand::Reach(std::string_view path) {
    return Reach([path] { return FindActive(path); }, path);
}

Vec2 Hand::Reach(Ref<Node> node) {
    return Reach([&] { return node && node->IsActive() ? std::vector{node} : std::vector<Ref<Node>>(); },
                 node->Path());
}

Vec2 Hand::Reach(const Finder& find, std::string_view name) {
    for (int drags = 0;; ++drags) {
        // The first wait leaves time for a window to open or close; after a drag a short one will
        // do.
        if (const auto point = AwaitPressPoint(find, drags == 0 ? kPatience : kPauseAfterTap)) return *point;
        const auto nodes = find();
        if (nodes.empty()) throw Failure(fmt::format("there is no active {}", name));
        const Ref<Node>& node = nodes.front();
        if (drags < kMostDrags && BringCloser(node)) continue;
        // Dragging is over, either at its limit or because the node no longer follows. One last
        // look decides between a point and a failure that names what is in the way.
        if (const auto point = FirstPressPoint(find())) return *point;
        if (!node) throw Failure(fmt::format("{} has gone", name));
        throw Failure(
            fmt::format("a press on {} would go to {}", node->Path(), WhatIsAt(ScreenPosition(*node))));
    }
}

std::optional<Vec2> Hand::AwaitPressPoint(const Finder& find, double patience) {
    std::optional<Vec2> point;
    game.RunUntil(
        [&] {
            const auto nodes = find();
            // Keeps the point of the look before, so two looks in a row must agree to within 2
            // units. The first look alone is never enough.
            const auto before = std::exchange(point, FirstPressPoint(nodes));
            return point && before && glm::distance(*point, *before) < kStillness && !IsOpening(nodes);
        },
        patience);
    // When the patience runs out this is the last point seen, even if it was still moving, or
    // nothing if the last look found none.
    return point;
}

bool Hand::BringCloser(const Ref<Node>& node) {
    const Vec2 before = ScreenPosition(*node);
    std::optional<Vec2> grip;
    Vec2 offset = kScreenSize / 2.f - before;
    if (const Ref<ScrollView> list = node->GetInParents<ScrollView>()) {
        const auto viewport = VisibleRect(list->Viewport());
        const Ref<Node> hit = viewport ? Canvas::HitTest(viewport->Center()) : nullptr;
        // Something else lies over the middle of the list and would take the drag.
        if (!hit || !hit->IsWithin(list->GetNode())) return false;
        grip = viewport->Center();
        // Only the list's own axis counts: with the grip at (400, 300) and the node at (500, 100),
        // a vertical list is dragged by (0, 200).
        offset = (*grip - before) * (list->direction == Direction::Vertical ? Vec2(0, 1) : Vec2(1, 0));
    } else {
        grip = BareMapPoint();
    }

    const float distance = glm::length(offset);
    if (!grip || distance < kShortestDrag) return false;
    // A long way takes several drags: a distance of 1000 is scaled by 0.4 to 400, and Reach calls
    // again for the rest.
    Drag(*grip, offset * std::min(1.f, kLongestDrag / distance));
    // The drag may have removed the node. One that has hardly moved, as at the end of a list,
    // would not come closer with more drags.
    return node && glm::distance(ScreenPosition(*node), before) > kStillness;
}

void Hand::TapAt(Vec2 point, double holdSeconds) {
    Press(point, holdSeconds);
    game.Wait(kPauseAfterTap);
}

void Hand::Press(Vec2 point, double holdSeconds) {
    Input::Current().PressPointer(kFinger, point);
    Deliver();
    game.Wait(holdSeconds);
    Input::Current().ReleasePointer(kFinger, point);
    Deliver();
}

void Hand::Drag(Vec2 from, Vec2 offset) {
    Input::Current().PressPointer(kFinger, from);
    Deliver();
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        // Moves an eighth of the way each frame, so the last move ends exactly at the point of
        // release.
        Input::Current().MovePointer(kFinger, from + offset * (static_cast<float>(frame) / kDragFrames));
        Deliver();
    }
    game.Wait(kRestBeforeRelease);
    Input::Current().ReleasePointer(kFinger, from + offset);
    Deliver();
}

void Hand::Zoom(int notches) {
    Input::Current().MovePointer(kFinger, BareMapPoint().value_or(kScreenSize / 2.f));
    Deliver();
    for (int notch = 0; notch < std::abs(notches); ++notch) {
        Input::Current().TurnWheel(notches > 0 ? 1 : -1);
        Deliver();
    }
}

void Hand::Type(std::string_view text) {
    Input::Current().Type(text);
    Deliver();
}

void Hand::Deliver() {
    // Plays at least one frame, then goes on until no input is pending.
    do {
        game.Step();
    } while (!Input::Current().IsSettled());
}

}  // namespace drive
