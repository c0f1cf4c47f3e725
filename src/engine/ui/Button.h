#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Control.h"

namespace engine {

/// Tells its listeners of a click. They may be added and cleared during that click.
class Button : public Control {
public:
    void AddListener(Action listener) { listeners.Add(std::move(listener)); }
    void RemoveAllListeners() { listeners.Clear(); }

    void OnClick() override { listeners.Raise(); }

    bool greyWhenOff = true;  ///< Its pictures are drawn grey while it is not interactable.
    bool darkWhenPressed = true;

private:
    Signal<> listeners;

    BOOST_DESCRIBE_CLASS(Button, (Control), (greyWhenOff, darkWhenPressed), (), ())
};

}  // namespace engine
