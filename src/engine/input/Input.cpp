/*
 * Queues what the host feeds in and turns it into the state of one frame at a time. BeginFrame
 * clears what belonged to the last frame, then applies events from the front until one has to
 * wait. That event stays at the front and holds back those behind it, so the order of input is
 * kept. The getters read the result, which stands until the next BeginFrame.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/World.h"

namespace engine {

namespace {

constexpr float kTapSlop = 10;  // Screen units that a press may wander and still be a tap.

constexpr int kWheelFinger = -2;  // And the next one.
constexpr float kPinchStartDistance = 1000;
constexpr float kPinchPerNotch = 15;

bool IsOver(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
}

bool IsEditingKey(Key key) {
    return key == Key::Backspace || key == Key::Enter || key == Key::Escape;
}

}  // namespace

Input& Input::Current() {
    return World::Current().Single<Input>();
}

Vec2 Input::MousePosition() const {
    return mousePosition;
}
Vec2 Input::MouseDelta() const {
    return mouseDelta;
}
bool Input::MousePressed() const {
    return MouseIs(TouchPhase::Began);
}
bool Input::MouseHeld() const {
    // False in the frame of the release, when the phase is already Ended or Cancelled.
    return MousePressed() || MouseIs(TouchPhase::Moved) || MouseIs(TouchPhase::Stationary);
}
bool Input::MouseReleased() const {
    return MouseIs(TouchPhase::Ended) || MouseCancelled();
}
bool Input::MouseCancelled() const {
    return MouseIs(TouchPhase::Cancelled);
}
float Input::Wheel() const {
    return wheel;
}
const std::vector<Touch>& Input::Touches() const {
    return touches;
}
bool Input::KeyPressed(Key key) const {
    return std::ranges::find(keys, key) != keys.end();
}
const std::string& Input::TypedText() const {
    return typed;
}

void Input::PressPointer(int finger, Vec2 position) {
    events.push_back({Event::Kind::Press, finger, position});
}
void Input::MovePointer(int finger, Vec2 position) {
    events.push_back({Event::Kind::Move, finger, position});
}
void Input::ReleasePointer(int finger, Vec2 position) {
    // The release event carries no position, so the move before it brings the finger to where it
    // was lifted.
    MovePointer(finger, position);
    events.push_back({Event::Kind::Release, finger});
}
void Input::CancelPointers() {
    events.push_back({Event::Kind::Cancel});
}
void Input::TurnWheel(float notches) {
    events.push_back({.kind = Event::Kind::Wheel, .notches = notches});
}
void Input::PressKey(Key key) {
    events.push_back({.kind = Event::Kind::Key, .key = key});
}
void Input::Type(std::string_view text) {
    events.push_back({.kind = Event::Kind::Text, .text = std::string(text)});
}

bool Input::IsSettled() const {
    // A wheel notch outlasts its event: the pinch needs two more frames to move and lift.
    return events.empty() && pinch.distance == 0;
}

void Input::BeginFrame() {
    // A finger that ended stays listed for the frame that reports it and goes here, at the start
    // of the next.
    std::erase_if(fingers, [](const Finger& finger) { return IsOver(finger.touch); });
    for (Finger& finger : fingers) {
        finger.touch.phase = TouchPhase::Stationary;
        finger.touch.delta = Vec2(0);
    }
    mouseDelta = Vec2(0);
    wheel = 0;
    keys.clear();
    typed.clear();

    while (!events.empty() && Apply(events.front())) events.pop_front();

    touches.clear();
    for (const Finger& finger : fingers) touches.push_back(finger.touch);
    // A notch turned while a finger is down shows in Wheel() but makes no pinch.
    if (fingers.empty()) AdvancePinch();
}

bool Input::Apply(const Event& event) {
    switch (event.kind) {
        case Event::Kind::Press: return ApplyPress(event.finger, event.position);
        case Event::Kind::Move: return ApplyMove(event.finger, event.position);
        case Event::Kind::Release: return ApplyRelease(event.finger, TouchPhase::Ended);
        case Event::Kind::Cancel: return ApplyCancel();
        case Event::Kind::Key: return ApplyKey(event.key);
        case Event::Kind::Wheel: wheel += event.notches; return true;
        case Event::Kind::Text:
            if (std::ranges::any_of(keys, IsEditingKey)) return false;
            typed += event.text;
            return true;
    }
    return true;
}

bool Input::ApplyPress(int id, Vec2 position) {
    // The wheel's two fingers have to lift before a real one may land.
    if (pinch.distance != 0) return false;
    // A press waits while a finger that has just ended is still listed. Otherwise a quick second
    // tap with the same id would be taken for a duplicate below and lost.
    if (std::ranges::any_of(fingers, IsOver, &Finger::touch)) return false;
    if (FindFinger(id) != nullptr) return true;

    // The mouse goes to a finger that lands when none is down. If fingers 1 and 2 are down and 1
    // lifts, 2 does not take it over.
    const bool isFirst = fingers.empty();
    fingers.push_back({{id, TouchPhase::Began, position}, isFirst});
    // The jump to the new position is not added to mouseDelta.
    if (isFirst) mousePosition = position;
    return true;
}

bool Input::ApplyMove(int id, Vec2 position) {
    Finger* finger = FindFinger(id);
    if (finger == nullptr) {
        if (id == 0 && fingers.empty()) {
            mouseDelta += position - mousePosition;
            mousePosition = position;
        }
        return true;
    }

    Touch& touch = finger->touch;
    if (IsOver(touch)) return false;
    const Vec2 step = position - touch.position;
    // Until the press has been left, steps are measured from where it began. After a press at x =
    // 100, a move to 106 is dropped, and one to 112 is reported whole, as a step of 12. From then
    // on any step counts.
    if (glm::length(step) <= (finger->hasLeftPress ? 0 : kTapSlop)) return true;
    // Began has to be seen for a frame before Moved replaces it.
    if (touch.phase == TouchPhase::Began) return false;

    finger->hasLeftPress = true;
    // Several moves in one frame add up in delta.
    touch = {id, TouchPhase::Moved, position, touch.delta + step};
    if (finger->isMouse) {
        mousePosition = position;
        mouseDelta += step;
    }
    return true;
}

bool Input::ApplyRelease(int id, TouchPhase phase) {
    Finger* finger = FindFinger(id);
    if (finger == nullptr || IsOver(finger->touch)) return true;
    // A finger that began or moved in this frame ends in the next one, so a press and release fed
    // in together take two frames.
    if (finger->touch.phase != TouchPhase::Stationary) return false;
    finger->touch.phase = phase;
    return true;
}

bool Input::ApplyCancel() {
    bool allUp = true;
    // The &= does not short-circuit, so each finger is tried even after one has to wait. On the
    // retry, those already cancelled are gone from the list.
    for (const Finger& finger : fingers) allUp &= ApplyRelease(finger.touch.finger, TouchPhase::Cancelled);
    return allUp;
}

// An editing key has a frame to itself, which keeps it in order with the text around it.
bool Input::ApplyKey(Key key) {
    // Typing "ab", Backspace and "c" takes three frames: "ab" holds back the key, and the key
    // holds back "c".
    if (IsEditingKey(key) && (!typed.empty() || std::ranges::any_of(keys, IsEditingKey))) return false;
    keys.push_back(key);
    return true;
}

// A pinch is read as the change from its first movement, so the fingers first move on the spot and
// show the wheel one frame late.
void Input::AdvancePinch() {
    if (pinch.distance == 0 && wheel == 0) return;

    // One notch from rest takes three frames: the distance is 1000 with no step, then 1015 with
    // each finger moving 7.5 outward, then the same 1015 with phase Ended.
    const bool lifts = pinch.distance != 0 && pinch.owed == 0 && wheel == 0;
    const float before = pinch.distance != 0 ? pinch.distance : kPinchStartDistance;
    // Kept at 1 or more, because a distance of 0 means that the fingers are up.
    const float distance = std::max(before + pinch.owed * kPinchPerNotch, 1.0f);
    const TouchPhase phase = lifts ? TouchPhase::Ended : TouchPhase::Moved;
    const Vec2 half{distance / 2, 0};
    const Vec2 step{(distance - before) / 2, 0};
    touches.push_back({kWheelFinger, phase, mousePosition - half, -step});
    touches.push_back({kWheelFinger + 1, phase, mousePosition + half, step});
    pinch = lifts ? Pinch{} : Pinch{distance, wheel};
}

// The pointer is good only until fingers next grows or shrinks.
Input::Finger* Input::FindFinger(int id) {
    const auto finger = std::ranges::find(fingers, id, [](const Finger& f) { return f.touch.finger; });
    return finger != fingers.end() ? &*finger : nullptr;
}

bool Input::MouseIs(TouchPhase phase) const {
    return std::ranges::any_of(fingers, [&](const Finger& f) { return f.isMouse && f.touch.phase == phase; });
}

}  // namespace engine
