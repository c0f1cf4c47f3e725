/*
 * Holds a value that a press or drag sets from the pointer's place along the track, and shows it
 * through the fill and the handle before the listeners hear of it.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Canvas.h"

namespace engine {

void Slider::SetValue(float newValue) {
    newValue = newValue > 0 ? std::min(newValue, 1.0f) : 0;  // Also where it is not a number.
    if (newValue == value) return;
    value = newValue;
    Show();
    onValueChanged.Raise(value);
}

void Slider::OnDrag(const PointerEvent& pointer) {
    const Node& track = handle ? *handle->Parent() : GetNode();
    const Rect rect = track.LocalRect();
    const std::optional<Vec2> local = Canvas::ScreenToLocal(track, pointer.position);
    // On a track 200 wide, a pointer 50 from the left gives 0.25; SetValue clamps pointers beyond
    // the ends.
    if (local && Answers()) SetValue((local->x - rect.min.x) / rect.Size().x);
}

void Slider::Show() {
    if (fill) {
        if (fill->fill == Fill::None) fill->fill = Fill::FromLeft;
        fill->fillAmount = value;
    }
    if (handle) {
        Anchors anchors = handle->GetAnchors();
        anchors.min.x = anchors.max.x = value;
        handle->SetAnchors(anchors);
    }
}

}  // namespace engine
