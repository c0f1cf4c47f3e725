/*
 * Turns drags, wheel notches and leftover speed into one number, the offset, and moves the content
 * to match it. OnGrab, OnDrag and OnDrop follow the pointer; after the release Advance, which
 * UiSystem calls once the layouts are up to date, glides on or springs back. The present offset is
 * measured from the nodes, not stored, so content that other code has moved is picked up where it
 * lies.
 */
#include "engine/ui/ScrollView.h"

#include "engine/scene/RunningList.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

constexpr float kWheelStep = 110;       // Units a notch.
constexpr float kGive = 0.35f;          // The share of a drag beyond an end that the content follows.
constexpr float kGlideDecay = 2.6f;     // Per second, as an exponent.
constexpr float kSpringDecay = 14;      // The same for what lies beyond an end.
constexpr float kSlowestGlide = 12;     // Units a second.
constexpr float kVelocityBlend = 0.6f;  // The weight of the newest frame of a drag.
constexpr float kNegligible = 0.01f;    // Units; rounding moves the content by less.

}  // namespace

Node& ScrollView::Content() const {
    return content ? *content : GetNode().At("Viewport/Content");
}

float ScrollView::Offset() const {
    const auto topLeft = [](const Node& node) {
        return Vec2(node.LocalRect().min.x, node.LocalRect().max.y);
    };
    return Along(Vec2(Content().LocalPosition()) + topLeft(Content()) - topLeft(Viewport()));
}

void ScrollView::SetOffset(float offset) {
    velocity = 0;
    overshot = false;
    pulledOffset = InRange(offset);
    MoveTo(pulledOffset);
}

float ScrollView::NormalizedPosition() const {
    const float excess = Excess();
    if (excess <= kNegligible) return 0;
    const float offset = Offset();
    // Within rounding of the far end the result is exactly 0 or 1. Otherwise an excess of 300 and
    // an offset of 75 give 0.75 vertically and 0.25 horizontally.
    if (std::abs(offset - excess) < kNegligible) return direction == Direction::Vertical ? 0 : 1;
    return direction == Direction::Vertical ? 1 - offset / excess : offset / excess;
}

void ScrollView::SetNormalizedPosition(float position) {
    SetOffset((direction == Direction::Vertical ? 1 - position : position) * Excess());
}

bool ScrollView::TakesDrags() const {
    return static_cast<bool>(content);
}

void ScrollView::OnGrab(const PointerEvent& pointer) {
    held = true;
    velocity = 0;
    const float offset = Offset();
    // Undoes the give of OnDrag, so that content caught while it springs back does not jump: 35
    // units beyond an end become a pull of 100, and 100 * 0.35 is 35 again.
    pulledOffset = InRange(offset) + (offset - InRange(offset)) / kGive;
    lastPointer = pointer.position;
}

void ScrollView::OnDrag(const PointerEvent& pointer) {
    const auto from = Canvas::ScreenToLocal(Viewport(), std::exchange(lastPointer, pointer.position));
    const auto to = Canvas::ScreenToLocal(Viewport(), pointer.position);
    if (!from || !to) return;

    const float step = Along(*to - *from);
    pulledOffset += step;
    // A resting pointer has a step of 0, which leaves 40% of the velocity each frame, so a pause
    // before the release takes the glide away.
    if (Time::RealDelta() > 0) velocity = std::lerp(velocity, step / Time::RealDelta(), kVelocityBlend);
    const float inRange = InRange(pulledOffset);
    overshot = inRange != pulledOffset;
    MoveTo(std::lerp(inRange, pulledOffset, kGive));
}

void ScrollView::OnWheel(float notches) {
    SetOffset(Offset() - notches * kWheelStep);
}

void ScrollView::Advance(Seconds delta) {
    if (held || !content) return;
    const float offset = Offset();
    // Only a drag sets overshot and earns the gradual return. A glide that runs past an end is put
    // on it at once and loses its velocity.
    const float wanted = overshot ? offset : offset + velocity * delta;
    const float inRange = InRange(wanted);

    const bool glidesOn = inRange == wanted && !overshot && std::abs(velocity) > kSlowestGlide;
    velocity = glidesOn ? velocity * std::exp(-kGlideDecay * delta) : 0;
    const float beyond = overshot ? (wanted - inRange) * std::exp(-kSpringDecay * delta) : 0;
    // The last unit is jumped, as the decay alone only comes nearer and nearer.
    overshot = std::abs(beyond) > 1;
    MoveTo(overshot ? inRange + beyond : inRange);
}

void ScrollView::OnCreate() {
    if (!content) content = GetNode().Find("Viewport/Content");
}

void ScrollView::OnEnable() {
    RunningList<ScrollView>::Current().Add(*this);
}

void ScrollView::OnDisable() {
    RunningList<ScrollView>::Current().Remove(*this);
    // UiSystem sends no OnDrop to a component that has stopped, and a view still held would not
    // advance once enabled again.
    held = false;
    velocity = 0;
}

float ScrollView::Excess() const {
    const Vec2 excess = Content().Size() - Viewport().Size();
    return direction == Direction::Vertical ? excess.y : excess.x;
}

float ScrollView::InRange(float offset) const {
    const float excess = Excess();
    if (excess > 0) return std::clamp(offset, 0.0f, excess);
    // Content that fits rests where its pivot says: at the start, in the middle or at the end.
    const Vec2 pivot = Content().GetAnchors().pivot;
    // With an excess of -100, a vertical pivot of 1 gives 0, 0.5 gives -50 and 0 gives -100.
    return excess * (direction == Direction::Vertical ? 1 - pivot.y : pivot.x);
}

void ScrollView::MoveTo(float offset) {
    const float step = offset - Offset();
    if (std::abs(step) < kNegligible) return;
    const Vec2 move = direction == Direction::Vertical ? Vec2(0, step) : Vec2(-step, 0);
    Content().SetAnchoredPosition(Content().AnchoredPosition() + move);
}

}  // namespace engine
