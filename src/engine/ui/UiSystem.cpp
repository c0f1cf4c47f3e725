/*
 * Turns the pointer, wheel and keys of a frame into calls on widgets, then brings layouts and
 * scrolling up to date. A press records two receivers: the node that may be clicked, and the
 * nearest component around it that takes drags. Moving the pointer decides for the drag, and a
 * release without movement may click. The focused text field gets the input of each frame until
 * another press, Enter, Escape or its own refusal ends that.
 */
#include "engine/ui/UiSystem.h"

#include "engine/scene/RunningList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/TextField.h"
#include "engine/ui/UiQueries.h"
#include "engine/ui/layout/Layout.h"

namespace engine {

namespace {

/// The nearest `T` from `node` upward that takes drags now.
template <class T>
Component* FindDraggable(Ref<Node> node) {
    for (; node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            const auto* match = dynamic_cast<const T*>(component.get());
            // A component that has stopped or refuses drags is passed over, so one further up may
            // take them.
            if (match != nullptr && component->IsRunning() && match->TakesDrags()) return component.get();
        }
    }
    return nullptr;
}

template <class F>
void TellDraggable(const Ref<Component>& component, F&& event) {
    // The receiver can stop running between the press and a later event, so this is checked each
    // time.
    if (!component || !component->IsRunning()) return;
    Guarded(component.Get(), [&] { event(dynamic_cast<Draggable&>(*component)); });
}

/// A tap also counts when its widget has shrunk or moved from under it, but not when it was covered.
bool EndsOn(const Node& widget, const PointerEvent& pointer) {
    const Ref<Node> target = PressTarget(pointer.position);
    if (target.Get() == &widget) return true;
    // With an unmoved pointer, a target drawn before the widget lies beneath it, so the widget
    // itself has gone from there; one drawn after it covers it and spoils the click.
    return pointer.position == pointer.pressPosition && (!target || Canvas::IsDrawnBefore(*target, widget));
}

}  // namespace

UiSystem& UiSystem::Current() {
    return World::Current().Single<UiSystem>();
}

void UiSystem::DispatchInput() {
    const Input& input = Input::Current();
    const PointerEvent pointer{input.MousePosition(), pressPosition};
    if (input.MousePressed()) {
        Press(pointer.position);
    } else if (input.MouseReleased()) {
        // A cancelled press still sends the drop and the release, but no click.
        Release(pointer, !input.MouseCancelled());
    } else if (input.MouseHeld()) {
        Drag(pointer);
    }

    if (input.Wheel() != 0) {
        Component* view = FindDraggable<ScrollView>(Canvas::HitTest(pointer.position));
        if (view != nullptr) static_cast<ScrollView*>(view)->OnWheel(input.Wheel());
    }

    // Comes before Edit, so the frame that ends the focus does not reach the field.
    if (focused && (!focused->Answers() || input.KeyPressed(Key::Enter) || input.KeyPressed(Key::Escape))) {
        Focus({});
    }
    if (focused) Guarded(focused.Get(), [&] { focused->Edit(input); });
}

void UiSystem::UpdateLayouts() {
    // Layouts go first because scrolling reads the content's size. The lists refresh after the
    // views have moved, and only if one filled cells are the layouts run again.
    Layout::UpdateRunning();
    RunningList<ScrollView>::Current().ForEach(
        [](ScrollView& view) { Guarded(&view, [&] { view.Advance(Time::RealDelta()); }); });

    bool filledCells = false;
    RunningList<RecyclingList>::Current().ForEach(
        [&](RecyclingList& list) { Guarded(&list, [&] { filledCells |= list.Refresh(); }); });
    if (filledCells) Layout::UpdateRunning();
}

bool UiSystem::IsPointerOverInterface() const {
    const Input& input = Input::Current();
    const bool atPressOrRelease = input.MousePressed() || input.MouseReleased();
    // LetGo has emptied the pressed node by the time of a release, and the click may have closed
    // the widget, so the flag kept from the press answers for it.
    return (atPressOrRelease && pressHitWidget) || Canvas::HitTest(input.MousePosition());
}

bool UiSystem::IsTyping() const {
    return static_cast<bool>(focused);
}

void UiSystem::Press(Vec2 position) {
    const PointerEvent pointer{position, position};
    pressPosition = position;
    pressed = PressTarget(position);
    // Reset before OnPointerDown is sent, as a receiver may call RefuseClick from there.
    clickRefused = false;
    pressHitWidget = static_cast<bool>(pressed);
    // Searched from the hit graphic and not from the pressed control, so that a slider's handle or
    // the view around a button is found alike.
    dragged = FindDraggable<Draggable>(Canvas::HitTest(position));
    dragging = false;

    const Ref<TextField> field = pressed ? pressed->Get<TextField>() : nullptr;
    Focus(field && field->Answers() ? field : nullptr);
    if (pressed) pressed->Send([&](Component& component) { component.OnPointerDown(pointer); });
    TellDraggable(dragged, [&](Draggable& target) { target.OnGrab(pointer); });
}

void UiSystem::Drag(const PointerEvent& pointer) {
    if (!dragged) return;
    if (!dragging && pointer.position != pointer.pressPosition) {
        dragging = true;
        // A button inside a scroll view is released as soon as the view starts to move. A slider,
        // pressed and dragged on one node, stays pressed until the release.
        if (pressed.Get() != &dragged->GetNode()) LetGo(pointer);
    }
    if (dragging) TellDraggable(dragged, [&](Draggable& target) { target.OnDrag(pointer); });
}

void UiSystem::Release(const PointerEvent& pointer, bool mayClick) {
    // Decided first: the release may well change what lies under the pointer.
    const bool clicks = mayClick && !clickRefused && !dragging && pressed && EndsOn(*pressed, pointer);
    TellDraggable(std::exchange(dragged, {}), [](Draggable& target) { target.OnDrop(); });
    const Ref<Node> released = LetGo(pointer);

    const Ref<Control> control = clicks && released ? released->Get<Control>() : nullptr;
    if (control && control->Answers()) Guarded(control.Get(), [&] { control->OnClick(); });
}

Ref<Node> UiSystem::LetGo(const PointerEvent& pointer) {
    // Emptied before the send, so Pressed() already returns nothing while OnPointerUp runs.
    Ref<Node> released = std::exchange(pressed, {});
    if (released) released->Send([&](Component& component) { component.OnPointerUp(pointer); });
    return released;
}

void UiSystem::Focus(Ref<TextField> field) {
    // The same field is not ended: its second BeginEditing turns the selection into a caret.
    if (focused && focused != field) focused->EndEditing();
    focused = std::move(field);
    if (focused) Guarded(focused.Get(), [&] { focused->BeginEditing(); });
}

}  // namespace engine
