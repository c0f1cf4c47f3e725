#pragma once

#include "engine/input/Input.h"

namespace engine {

/// A component that follows the pointer. While it takes drags its whole rectangle takes hits, and a
/// drag that starts on a control inside it cancels that control's click.
class Draggable {
public:
    virtual bool TakesDrags() const = 0;

    /// A press, which may or may not become a drag.
    virtual void OnGrab(const PointerEvent& pointer) = 0;
    /// In every frame from the first movement on.
    virtual void OnDrag(const PointerEvent& pointer) = 0;
    /// Follows every grab.
    virtual void OnDrop() {}

protected:
    ~Draggable() = default;
};

}  // namespace engine
