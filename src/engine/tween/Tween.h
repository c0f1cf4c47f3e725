#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Time.h"
#include "engine/math/Ease.h"

namespace engine {

class Node;

namespace detail {
struct TweenState;
}

enum class LoopMode { Restart, Yoyo };

/// Refers to a change over time. The change belongs to its target: it outlives deactivation and ends
/// silently with the target. It reads its start value when it starts, and even with length 0 it
/// completes in the tween phase, never inside the call. Every operation is safe on an empty or ended
/// handle.
class Tween {
public:
    static constexpr int kForever = -1;
    /// Given the eased progress, from 0 to 1.
    using Apply = std::function<void(float)>;

    Tween() = default;
    /// `begin` runs when the tween starts: it reads the start value and says how to apply progress.
    Tween(Ref<Object> target, Seconds length, std::function<Apply()> begin);

    // Setting up, in the frame of creation
    Tween SetEase(Ease ease) const;  ///< `OutQuad` unless set.
    Tween SetEase(Curve curve) const;
    Tween SetDelay(Seconds delay) const;
    Tween SetLoops(int count, LoopMode mode = LoopMode::Restart) const;
    Tween IgnoreTimeScale() const;
    Tween OnUpdate(Action action) const;
    Tween OnComplete(Action action) const;

    // Control
    bool IsAlive() const;  ///< Neither completed nor killed.
    bool IsPlaying() const;
    void Pause() const;
    void Play() const;
    void SetTimeScale(float scale) const;
    void GoTo(Seconds time) const;
    /// Jumps to the end and runs the completion now.
    void Finish() const;
    /// Ends it where it stands, without the completion.
    void Kill() const;

    static void KillAll(const Object& target);
    static void PauseAll(const Object& target);

protected:
    friend class Timeline;

    std::weak_ptr<detail::TweenState> state;
};

/// Tweens, pauses and calls laid out in time and played as one tween, linearly unless eased.
class Timeline : public Tween {
public:
    Timeline() = default;
    explicit Timeline(Ref<Object> target);

    /// After everything so far.
    Timeline& Append(const Tween& tween);
    /// Beside the tween that was appended last.
    Timeline& Join(const Tween& tween);
    Timeline& Insert(Seconds at, const Tween& tween);
    Timeline& AppendInterval(Seconds interval);
    Timeline& AppendCallback(Action action);
    Timeline& InsertCallback(Seconds at, Action action);
};

/// Any number, from `from` to `to`.
Tween TweenValue(Ref<Object> target, float from, float to, Seconds length, std::function<void(float)> set);

// A node's pose. Widgets' colours, alphas, fills and texts are in ui/UiTweens.h.
Tween TweenPosition(Node& node, Vec3 to, Seconds length);
Tween TweenLocalPosition(Node& node, Vec3 to, Seconds length);
Tween TweenLocalY(Node& node, float to, Seconds length);
Tween TweenAnchoredPosition(Node& node, Vec2 to, Seconds length);
Tween TweenAnchoredY(Node& node, float to, Seconds length);
Tween TweenSizeDelta(Node& node, Vec2 to, Seconds length);
Tween TweenScale(Node& node, Vec3 to, Seconds length);
Tween TweenScale(Node& node, float to, Seconds length);
/// The short way round.
Tween TweenRotation(Node& node, Vec3 toEuler, Seconds length);
Tween TweenLocalRotation(Node& node, Vec3 toEuler, Seconds length);

}  // namespace engine
