#pragma once

namespace engine {

/// The interface's two phases of a frame. One to a world.
class UiSystem {
public:
    /// Turns this frame's input into presses, drags, releases, clicks, scrolling and typing.
    void DispatchInput() {}
    /// Brings every running layout up to date.
    void UpdateLayouts() {}
};

}  // namespace engine
