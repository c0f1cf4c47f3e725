#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    Vec2 delta{0};  ///< Its movement in this frame.
};

/// What the pointer hooks of a component are told.
struct PointerEvent {
    Vec2 position{0};
    Vec2 pressPosition{0};
};

/// Letters are their lower-case character: `Key{'l'}`.
enum class Key : int { Backspace = 8, Enter = 13, Escape = 27 };

/// The pointer, fingers and keys as they stand in this frame, in screen units from the bottom left.
///
/// The left button is also finger 0, the first finger is also the left button, and a wheel notch is
/// also a pinch of two fingers. A press holds its position until it has moved a few units, so that a
/// tap ends exactly where it began. A press and its release never fall into one frame.
class Input {
public:
    /// That of the running world.
    static Input& Current();

    // What the game reads
    Vec2 MousePosition() const;
    Vec2 MouseDelta() const;
    bool MousePressed() const;  ///< In this frame.
    bool MouseHeld() const;
    bool MouseReleased() const;   ///< In this frame.
    bool MouseCancelled() const;  ///< The release of this frame was not the player's doing.
    float Wheel() const;          ///< Notches in this frame; positive is away from the player.
    const std::vector<Touch>& Touches() const;
    bool KeyPressed(Key key) const;
    const std::string& TypedText() const;

    // What the host and the driver feed in, at any time between frames
    void PressPointer(int finger, Vec2 position);
    void MovePointer(int finger, Vec2 position);  ///< Finger 0 also moves while it is up.
    void ReleasePointer(int finger, Vec2 position);
    void CancelPointers();
    void TurnWheel(float notches);
    void PressKey(Key key);
    void Type(std::string_view text);

    /// Makes what was fed in the state of a new frame.
    void BeginFrame();
    /// False while something that was fed in still waits for a frame of its own.
    bool IsSettled() const;

private:
    struct Event {
        enum class Kind { Press, Move, Release, Cancel, Wheel, Key, Text };

        Kind kind;
        int finger = 0;
        Vec2 position{0};
        float notches = 0;
        Key key{};
        std::string text;
    };

    struct Finger {
        Touch touch;
        bool isMouse = false;
        bool hasLeftPress = false;
    };

    /// The two fingers that stand for the wheel.
    struct Pinch {
        float distance = 0;  ///< Between them; 0 while they are up.
        float owed = 0;      ///< Notches that they have not shown yet.
    };

    // Each of these returns false when the event has to wait for the next frame.
    bool Apply(const Event& event);
    bool ApplyPress(int id, Vec2 position);
    bool ApplyMove(int id, Vec2 position);
    bool ApplyRelease(int id, TouchPhase phase);
    bool ApplyCancel();
    bool ApplyKey(Key key);

    void AdvancePinch();
    Finger* FindFinger(int id);
    bool MouseIs(TouchPhase phase) const;

    std::deque<Event> events;
    std::vector<Finger> fingers;
    std::vector<Touch> touches;
    Pinch pinch;
    Vec2 mousePosition{0};
    Vec2 mouseDelta{0};
    float wheel = 0;
    std::vector<Key> keys;
    std::string typed;
};

}  // namespace engine
