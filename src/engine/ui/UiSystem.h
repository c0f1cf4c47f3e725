#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Node.h"

namespace engine {

class TextField;

/// The interface's two phases of a frame. One to a world.
class UiSystem {
public:
    static UiSystem& Current();

    /// Turns this frame's input into presses, drags, releases, clicks, scrolling and typing.
    void DispatchInput();
    /// Brings every running layout, scroll view and recycling list up to date.
    void UpdateLayouts();

    /// Whether a widget lies under the pointer, or lay under the press that ends in this frame.
    bool IsPointerOverInterface() const;
    /// The node that the pointer is being held on.
    Ref<Node> Pressed() const { return pressed; }
    /// From an `OnPointerDown`: the press under way ends in no click, and its control is not drawn
    /// pressed. The control itself is left as it is, so the next press may click.
    void RefuseClick() { clickRefused = true; }
    bool IsClickRefused() const { return clickRefused; }
    /// Whether a text field has the keyboard.
    bool IsTyping() const;

private:
    void Press(Vec2 position);
    void Drag(const PointerEvent& pointer);
    void Release(const PointerEvent& pointer, bool mayClick);
    /// Sends the release to the pressed node, and returns that node.
    Ref<Node> LetGo(const PointerEvent& pointer);
    void Focus(Ref<TextField> field);

    Vec2 pressPosition{0};
    bool pressHitWidget = false;
    Ref<Node> pressed;
    bool clickRefused = false;
    Ref<Component> dragged;  ///< The `Draggable` under the press.
    bool dragging = false;
    Ref<TextField> focused;
};

}  // namespace engine
