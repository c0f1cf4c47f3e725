/*
 * Answers what a player could see or press, from the node tree, the transforms and the text
 * layouts. VisibleRect is the base: IsVisible, SpillingTexts and InkRect build on it,
 * TouchingTexts compares the results of InkRect pair by pair, and WidgetsCutByTheScreen starts
 * from IsVisible. Nothing is stored between calls, so an answer holds for the tree as it is at
 * that moment, and the sizes should be laid out first.
 */
#include "engine/ui/UiQueries.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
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
    // A clear graphic still counts when it has children or a control, since it may then hold
    // something visible or take presses.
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
            // The tests of the text alone come first; the visibility test has to look up the
            // canvas and work out the transform.
            if (!IsClear(*text) && !text->Fits() && VisibleRect(text->GetNode())) spilling.push_back(text);
        }
    }
    return spilling;
}

std::optional<Rect> InkRect(const Text& text) {
    if (IsClear(text) || text.text.empty() || !VisibleRect(text.GetNode())) return std::nullopt;
    const Node& node = text.GetNode();
    const ScreenTransform transform(node);
    const Vec2 origin = node.LocalRect().min;
    std::optional<Rect> ink;
    for (const GlyphQuad& quad : text.Shown().Quads(text.color)) {
        // The quads are asked for without the outline, so its width is added here on each side.
        const Rect glyph = transform.ToScreen(
            Rect{origin + quad.rect.min - text.outline, origin + quad.rect.max + text.outline});
        ink = ink ? Rect{glm::min(ink->min, glyph.min), glm::max(ink->max, glyph.max)} : glyph;
    }
    const auto clip = WidgetState::Of(node).clip;
    // No glyphs leave no ink, and without a clip the ink stands as it is.
    if (!ink || !clip) return ink;
    const Rect seen{glm::max(ink->min, clip->min), glm::min(ink->max, clip->max)};
    // The node can be partly visible while its letters lie wholly outside the clip.
    if (seen.min.x >= seen.max.x || seen.min.y >= seen.max.y) return std::nullopt;
    return seen;
}

namespace {

bool Covers(const Rect& outer, const Rect& inner) {
    return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && outer.max.x >= inner.max.x &&
           outer.max.y >= inner.max.y;
}

/// Whether `top` stands on a panel of its own that hides `area` of what is drawn before it, such as a
/// popup over a list, or the lit face of a tab over its dark one.
bool StandsOnItsOwnPanel(const Node& top, const Node& below, const Rect& area, const Node& root) {
    for (const Node* holder = top.Parent().Get(); holder != nullptr && holder != &root;
         holder = holder->Parent().Get()) {
        // From the first holder that also contains the lower text, each panel further up lies
        // behind both texts and hides neither.
        if (below.IsWithin(*holder)) return false;
        const Ref<Image> panel = holder->Get<Image>();
        // Only an enabled, fully opaque image that shows a sprite can hide what is below;
        // otherwise the search goes on outward.
        if (!panel || !panel->IsEnabled() || panel->color.a < 1 || !panel->ShownSprite()) continue;
        if (const auto seen = VisibleRect(*holder); seen && Covers(*seen, area)) return true;
    }
    return false;
}

}  // namespace

std::vector<std::pair<Ref<Text>, Ref<Text>>> TouchingTexts(const Node& root) {
    // Letters closer than this touch to the eye; labels of two buttons, closer than the second, read as one.
    constexpr float kTouching = 2;
    constexpr float kOneLabel = 6;
    // The ink is worked out once a text, before the loop that compares each with all later ones.
    std::vector<std::pair<Ref<Text>, Rect>> inked;
    for (const Ref<Text>& text : root.GetAllInChildren<Text>()) {
        if (const auto ink = InkRect(*text)) inked.emplace_back(text, *ink);
    }
    std::vector<std::pair<Ref<Text>, Ref<Text>>> touching;
    for (std::size_t i = 0; i < inked.size(); ++i) {
        for (std::size_t j = i + 1; j < inked.size(); ++j) {
            const auto& [first, a] = inked[i];
            const auto& [second, b] = inked[j];
            const Node& one = first->GetNode();
            const Node& other = second->GetNode();
            if (one.IsWithin(other) || other.IsWithin(one)) continue;
            const Ref<Control> button = one.GetInParents<Control>();
            const Ref<Control> otherButton = other.GetInParents<Control>();
            // The wider gap needs two different controls; two texts in the same control, or one
            // outside any, use the smaller.
            const float gap = button && otherButton && button != otherButton ? kOneLabel : kTouching;
            // One axis is enough to part them. If one ends at x = 100 and the next starts at 104,
            // a gap of 2 parts them (102 <= 104) but a gap of 6 does not (106 > 104).
            const bool apart = a.max.x + gap <= b.min.x || b.max.x + gap <= a.min.x ||
                               a.max.y + gap <= b.min.y || b.max.y + gap <= a.min.y;
            if (apart) continue;
            const Rect both{glm::max(a.min, b.min), glm::min(a.max, b.max)};
            // Only the text drawn later can have a panel that hides the other.
            const bool secondOnTop = Canvas::IsDrawnBefore(one, other);
            const Node& top = secondOnTop ? other : one;
            if (!StandsOnItsOwnPanel(top, secondOnTop ? one : other, both, root))
                touching.emplace_back(first, second);
        }
    }
    return touching;
}

std::vector<Ref<Node>> WidgetsCutByTheScreen(const Node& root) {
    // Rounding leaves an edge this far over the screen's.
    constexpr float kSlack = 1;
    // The slack lets a left edge at -0.5 pass, while one at -3 is reported.
    const Rect screen{Vec2(-kSlack), kScreenSize + kSlack};
    std::vector<Ref<Node>> cut;
    for (const Ref<Graphic>& graphic : root.GetAllInChildren<Graphic>()) {
        const Node& node = graphic->GetNode();
        // Both tests are needed, as IsVisible accepts a clear graphic that has children or a
        // control.
        if (IsClear(*graphic) || !IsVisible(node)) continue;
        // The whole rectangle, since VisibleRect has already been cut to the screen and would not
        // show an overhang.
        Rect rect = ScreenTransform(node).ToScreen(node.LocalRect());
        // What a list or a mask cuts off is its own affair.
        if (const auto clip = WidgetState::Of(node).clip) {
            rect = {glm::max(rect.min, clip->min), glm::min(rect.max, clip->max)};
            if (rect.min.x >= rect.max.x || rect.min.y >= rect.max.y) continue;
        }
        const Vec2 size = rect.Size();
        // Whatever spans the screen in either direction, such as a backdrop, is expected to reach
        // over the edge.
        if (size.x >= kScreenSize.x || size.y >= kScreenSize.y) continue;
        const bool inside = screen.Contains(rect.min) && screen.Contains(rect.max);
        if (!inside) cut.emplace_back(graphic->GetNode());
    }
    return cut;
}

}  // namespace engine
