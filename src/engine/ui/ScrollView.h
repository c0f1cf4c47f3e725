#pragma once

#include <boost/describe.hpp>

#include "engine/scene/Node.h"
#include "engine/ui/Draggable.h"

namespace engine {

BOOST_DEFINE_ENUM_CLASS(Direction, Vertical, Horizontal)

/// Moves a content node within its parent, the viewport, by drag, glide and wheel. The game may also
/// place or tween the content itself: it is brought back into range at the end of the frame.
class ScrollView : public Component, public Draggable {
public:
    Node& Content() const;
    Node& Viewport() const { return *Content().Parent(); }

    /// How far the content's top, or left, lies beyond the viewport's.
    float Offset() const;
    /// Also stops a glide.
    void SetOffset(float offset);
    /// Vertically 1 at the top and 0 at the bottom, horizontally 0 at the left. 0 when everything fits.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);

    // For the interface system
    bool TakesDrags() const override;
    void OnGrab(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnDrop() override { held = false; }
    void OnWheel(float notches);
    void Advance(Seconds delta);

    Direction direction = Direction::Vertical;
    Ref<Node> content;  ///< "Viewport/Content" unless set.

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// How much longer than the viewport the content is; negative when it is shorter.
    float Excess() const;
    float InRange(float offset) const;
    /// A point or a movement in the viewport, as an offset.
    float Along(Vec2 vector) const { return direction == Direction::Vertical ? vector.y : -vector.x; }
    void MoveTo(float offset);

    bool held = false;
    bool overshot = false;   ///< Dragged beyond an end, from where it springs back.
    float pulledOffset = 0;  ///< Where the drag would have it if the ends did not resist.
    Vec2 lastPointer{0};
    float velocity = 0;  ///< Units a second.

    BOOST_DESCRIBE_CLASS(ScrollView, (), (direction, content), (), ())
};

}  // namespace engine
