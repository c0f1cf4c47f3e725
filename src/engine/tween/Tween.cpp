/*
 * Creates tweens and timelines and changes them through light handles. The states are owned by the
 * current world's TweenSystem, whose Advance moves them on; a handle has only a weak pointer, so a
 * change made through it passes IfAlive and does nothing once the state has ended. A timeline
 * takes other tweens as parts and from then on seeks them itself, in place of the clock. The
 * tweens of node properties share TweenProperty, which puts off reading the start value until the
 * delay is over.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/World.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenSystem.h"

namespace engine {
namespace {

using detail::TweenState;

auto& AllTweens() {
    return World::Current().Single<TweenSystem>().tweens;
}

template <class F>
void IfAlive(const std::weak_ptr<TweenState>& handle, F&& change) {
    // The locked pointer keeps the state in being until `change` returns, whatever a callback run
    // by Seek does meanwhile.
    const auto state = handle.lock();
    if (state && state->IsAlive()) change(*state);
}

// Stretches the timeline to the end of the part where needed: at length 4, a part of 3 seconds
// starting at 2 makes it 5. The span is measured once, here, so a delay or loop count set on the
// tween afterwards does not stretch it.
void AddPart(TweenState& timeline, TweenState::Part part) {
    Seconds span = 0;
    if (part.tween) {
        part.tween->nested = true;
        // TotalLength is infinite for an endless tween and would make the timeline endless too, so
        // one lap is counted.
        span = part.tween->loops == Tween::kForever ? part.tween->length : part.tween->TotalLength();
    }
    timeline.length = std::max(timeline.length, part.start + span);
    // Parts with equal starts stay in the order they were added. AdvanceParts needs the sorting,
    // as it stops at the first part that starts later.
    const auto place = std::ranges::upper_bound(timeline.parts, part.start, {}, &TweenState::Part::start);
    timeline.parts.insert(place, std::move(part));
}

// Overload resolution prefers this to the template below for a Quat. glm::slerp takes the shorter
// arc, which glm::mix does not do for quaternions.
Quat Blend(Quat from, Quat to, float t) {
    return glm::slerp(from, to, t);
}

template <class T>
T Blend(T from, T to, float t) {
    return glm::mix(from, to, t);
}

/// A tween of one property of a node, given its getter and setter.
template <class T, class Get, class Set>
Tween TweenProperty(Node& node, T to, Seconds length, Get get, Set set) {
    // The outer function runs once, from Begin, and reads `from`; the inner one runs at every
    // Seek. Both hold `node` by reference, which works because the node is also the target:
    // IsAlive fails once it is gone.
    return Tween(node, length, [=, &node]() -> Tween::Apply {
        return [=, &node, from = T(std::invoke(get, node))](float t) {
            std::invoke(set, node, Blend(from, to, t));
        };
    });
}

}  // namespace

Tween::Tween(Ref<Object> target, Seconds length, std::function<Apply()> begin) {
    const auto& made = AllTweens().emplace_back(std::make_shared<TweenState>());
    made->target = std::move(target);
    made->length = std::max(length, 0.0f);
    made->begin = std::move(begin);
    state = made;
}

Tween Tween::SetEase(Ease ease) const {
    IfAlive(state, [&](TweenState& tween) { tween.ease = ease; });
    return *this;
}

// Seek evaluates the curve in place of the ease wherever one is set.
Tween Tween::SetEase(Curve curve) const {
    IfAlive(state, [&](TweenState& tween) { tween.curve = std::move(curve); });
    return *this;
}

Tween Tween::SetDelay(Seconds delay) const {
    IfAlive(state, [&](TweenState& tween) { tween.delay = delay; });
    return *this;
}

Tween Tween::SetLoops(int count, LoopMode mode) const {
    IfAlive(state, [&](TweenState& tween) {
        // Any negative count means endless, and 0 becomes 1, so Seek can rely on at least one lap.
        tween.loops = count < 0 ? kForever : std::max(count, 1);
        tween.loopMode = mode;
    });
    return *this;
}

Tween Tween::IgnoreTimeScale() const {
    IfAlive(state, [](TweenState& tween) { tween.realTime = true; });
    return *this;
}

Tween Tween::OnUpdate(Action action) const {
    IfAlive(state, [&](TweenState& tween) { tween.onUpdate = std::move(action); });
    return *this;
}

Tween Tween::OnComplete(Action action) const {
    IfAlive(state, [&](TweenState& tween) { tween.onComplete = std::move(action); });
    return *this;
}

bool Tween::IsAlive() const {
    const auto tween = state.lock();
    return tween && tween->IsAlive();
}

// A tween still waiting out its delay counts as playing.
bool Tween::IsPlaying() const {
    return IsAlive() && !state.lock()->paused;
}

void Tween::Pause() const {
    IfAlive(state, [](TweenState& tween) { tween.paused = true; });
}

void Tween::Play() const {
    IfAlive(state, [](TweenState& tween) { tween.paused = false; });
}

void Tween::SetTimeScale(float scale) const {
    IfAlive(state, [&](TweenState& tween) { tween.timeScale = scale; });
}

// Time counts from the end of the delay: with a delay of 1, GoTo(0.5) seeks 1.5. Reaching the end
// this way runs the completion inside the call.
void Tween::GoTo(Seconds time) const {
    IfAlive(state, [&](TweenState& tween) { tween.Seek(tween.delay + time); });
}

void Tween::Finish() const {
    IfAlive(state, [](TweenState& tween) {
        // An endless tween has no end to jump to and is left as it was.
        if (tween.loops != kForever) tween.Seek(tween.TotalLength());
    });
}

// Only marks the state. TweenSystem::Advance takes it off the list later, so this may be called
// from a callback while the list is being walked.
void Tween::Kill() const {
    IfAlive(state, [](TweenState& tween) { tween.ended = true; });
}

void Tween::KillAll(const Object& target) {
    for (const auto& tween : AllTweens()) {
        // Nested tweens are passed over: they stay listed only until the next Advance, and their
        // timeline decides about them.
        if (tween->target.Get() == &target && !tween->nested) tween->ended = true;
    }
}

void Tween::PauseAll(const Object& target) {
    for (const auto& tween : AllTweens()) {
        if (tween->target.Get() == &target) tween->paused = true;
    }
}

Timeline::Timeline(Ref<Object> target) : Tween(std::move(target), 0, nullptr) {
    // The eased progress times the length is the time at which parts are shown, so any other ease
    // would bend the clock of the parts.
    SetEase(Ease::Linear);
}

// Notes the old end as the start for Join: at length 2, a tween of 3 seconds starts at 2 and makes
// the length 5, and a Join after it starts at 2 as well.
Timeline& Timeline::Append(const Tween& tween) {
    IfAlive(state, [](TweenState& timeline) { timeline.lastAppendedAt = timeline.length; });
    return Join(tween);
}

Timeline& Timeline::Join(const Tween& tween) {
    IfAlive(state, [&](TweenState& timeline) { Insert(timeline.lastAppendedAt, tween); });
    return *this;
}

Timeline& Timeline::Insert(Seconds at, const Tween& tween) {
    IfAlive(state,
            [&](TweenState& timeline) { AddPart(timeline, {.start = at, .tween = tween.state.lock()}); });
    return *this;
}

Timeline& Timeline::AppendInterval(Seconds interval) {
    IfAlive(state, [&](TweenState& timeline) {
        // std::exchange returns the old length, so a Join after a pause starts together with the
        // pause: length 2 and interval 1 give a start of 2 and a length of 3.
        timeline.lastAppendedAt = std::exchange(timeline.length, timeline.length + interval);
    });
    return *this;
}

// Leaves `lastAppendedAt` alone, so a later Join still lines up with the tween or pause before the
// call.
Timeline& Timeline::AppendCallback(Action action) {
    IfAlive(state, [&](TweenState& timeline) { InsertCallback(timeline.length, std::move(action)); });
    return *this;
}

Timeline& Timeline::InsertCallback(Seconds at, Action action) {
    IfAlive(state,
            [&](TweenState& timeline) { AddPart(timeline, {.start = at, .call = std::move(action)}); });
    return *this;
}

Tween TweenValue(Ref<Object> target, float from, float to, Seconds length, std::function<void(float)> set) {
    // Here `from` is fixed when the tween is made, not read when it starts.
    return Tween(std::move(target), length,
                 [=]() -> Tween::Apply { return [=](float t) { set(Blend(from, to, t)); }; });
}

Tween TweenPosition(Node& node, Vec3 to, Seconds length) {
    return TweenProperty(node, to, length, &Node::Position, &Node::SetPosition);
}

Tween TweenLocalPosition(Node& node, Vec3 to, Seconds length) {
    return TweenProperty(node, to, length, &Node::LocalPosition, &Node::SetLocalPosition);
}

Tween TweenLocalY(Node& node, float to, Seconds length) {
    return TweenProperty(
        node, to, length, [](Node& n) { return n.LocalPosition().y; },
        [](Node& n, float y) {
            // x and z are read afresh at each step, so something else may move them during the
            // tween.
            n.SetLocalPosition({n.LocalPosition().x, y, n.LocalPosition().z});
        });
}

Tween TweenAnchoredPosition(Node& node, Vec2 to, Seconds length) {
    return TweenProperty(node, to, length, &Node::AnchoredPosition, &Node::SetAnchoredPosition);
}

Tween TweenAnchoredY(Node& node, float to, Seconds length) {
    return TweenProperty(
        node, to, length, [](Node& n) { return n.AnchoredPosition().y; },
        [](Node& n, float y) {
            n.SetAnchoredPosition({n.AnchoredPosition().x, y});
        });
}

Tween TweenSizeDelta(Node& node, Vec2 to, Seconds length) {
    return TweenProperty(node, to, length, &Node::SizeDelta, &Node::SetSizeDelta);
}

Tween TweenScale(Node& node, Vec3 to, Seconds length) {
    return TweenProperty(node, to, length, &Node::LocalScale,
                         [](Node& n, Vec3 scale) { n.SetLocalScale(scale); });
}

Tween TweenScale(Node& node, float to, Seconds length) {
    return TweenScale(node, Vec3(to), length);
}

Tween TweenRotation(Node& node, Vec3 toEuler, Seconds length) {
    // The angles become a quaternion before blending, so a target 350 degrees away is reached by
    // turning 10 degrees the other way.
    return TweenProperty(node, FromEuler(toEuler), length, &Node::Rotation, &Node::SetRotation);
}

Tween TweenLocalRotation(Node& node, Vec3 toEuler, Seconds length) {
    return TweenProperty(node, FromEuler(toEuler), length, &Node::LocalRotation, &Node::SetLocalRotation);
}

}  // namespace engine
