/*
 * Flips between two states, updating the check mark before the listeners are told.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Node.h"

namespace engine {

void Toggle::SetOn(bool on) {
    if (on == isOn) return;
    isOn = on;
    Show();
    onValueChanged.Raise(isOn);
}

void Toggle::Show() {
    if (checkMark) checkMark->SetActive(isOn);
}

}  // namespace engine
