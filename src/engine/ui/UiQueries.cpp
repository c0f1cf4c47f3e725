#include "engine/ui/UiQueries.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/ScreenTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetState.h"

namespace engine {

namespace {

bool IsClear(const Graphic& graphic) {
    return !graphic.IsEnabled() || graphic.color.a <= 0;
}

}  // namespace

std::optional<Rect> VisibleRect(const Node& widget) {
    const Ref<Canvas> canvas = widget.GetInParents<Canvas>();
    if (!widget.IsActive() || !canvas || !canvas->IsRunning()) return std::nullopt;

    const ScreenTransform transform(widget);
    const WidgetState state = WidgetState::Of(widget);
    if (transform.IsFlattened() || state.IsFadedOut()) return std::nullopt;
    return state.Uncut(transform.ToScreen(widget.LocalRect()));
}

bool IsVisible(const Node& widget) {
    const Ref<Graphic> graphic = widget.Get<Graphic>();
    const bool isNothing = graphic && IsClear(*graphic) && widget.ChildCount() == 0 && !widget.Get<Control>();
    return !isNothing && VisibleRect(widget);
}

Ref<Node> PressTarget(Vec2 screen) {
    const Ref<Node> hit = Canvas::HitTest(screen);
    const Ref<Control> control = hit ? hit->GetInParents<Control>() : nullptr;
    return control ? Ref<Node>(control->GetNode()) : hit;
}

std::vector<Ref<Text>> SpillingTexts() {
    std::vector<Ref<Text>> spilling;
    for (const Canvas* canvas : Canvas::All()) {
        for (const Ref<Text>& text : canvas->GetNode().GetAllInChildren<Text>()) {
            if (!IsClear(*text) && !text->Fits() && VisibleRect(text->GetNode())) spilling.push_back(text);
        }
    }
    return spilling;
}

}  // namespace engine
