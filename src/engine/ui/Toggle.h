#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Control.h"

namespace engine {

/// On or off; a click changes it.
class Toggle : public Control {
public:
    bool IsOn() const { return isOn; }
    /// Tells the listeners when that is a change.
    void SetOn(bool on);

    void OnClick() override { SetOn(!isOn); }

    Signal<bool> onValueChanged;
    Ref<Node> checkMark;  ///< Active while it is on.

private:
    void OnCreate() override { Show(); }
    void Show();

    bool isOn = false;

    BOOST_DESCRIBE_CLASS(Toggle, (Control), (checkMark), (), (isOn))
};

}  // namespace engine
