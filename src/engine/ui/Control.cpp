/*
 * Walks from the control's node up to the root to learn whether it may respond, and checks that
 * against the press held in the shared UiSystem.
 */
#include "engine/ui/Control.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiSystem.h"

namespace engine {

bool Control::Answers() const {
    if (!IsRunning() || !interactable) return false;
    for (Ref<Node> holder = GetNode(); holder; holder = holder->Parent()) {
        const Ref<CanvasGroup> group = holder->Get<CanvasGroup>();
        // A disabled group forbids nothing.
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return true;
}

bool Control::IsPressed() const {
    const UiSystem& ui = UiSystem::Current();
    return ui.Pressed().Get() == &GetNode() && !ui.IsClickRefused() && Answers();
}

}  // namespace engine
