#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Control.h"
#include "engine/ui/Draggable.h"
#include "engine/ui/Image.h"

namespace engine {

/// A value from 0 to 1, left to right. One that is not interactable is a progress bar.
class Slider : public Control, public Draggable {
public:
    float Value() const { return value; }
    /// Clamped. Tells the listeners when that is a change.
    void SetValue(float newValue);

    bool TakesDrags() const override { return Answers(); }
    void OnGrab(const PointerEvent& pointer) override { OnDrag(pointer); }
    void OnDrag(const PointerEvent& pointer) override;

    Signal<float> onValueChanged;
    Ref<Image> fill;   ///< Optional: its fill amount shows the value.
    Ref<Node> handle;  ///< Optional: travels the width of its parent.

private:
    void OnCreate() override { Show(); }
    void Show();

    float value = 0;

    BOOST_DESCRIBE_CLASS(Slider, (Control), (fill, handle), (), (value))
};

}  // namespace engine
