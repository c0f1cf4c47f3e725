/*
 * Draws the widget trees of all enabled canvases into one batch and finds the topmost widget under
 * a screen point. Only outermost canvases serve as roots, sorted by their place in the scene. Both
 * walks hand a WidgetState down from parent to child, but in opposite orders: drawing goes from
 * back to front, the hit test from front to back, so that the first hit is what was drawn last.
 */
#include "engine/ui/Canvas.h"

#include <ranges>

#include "engine/core/Fault.h"
#include "engine/scene/RunningList.h"
#include "engine/ui/Draggable.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Painter.h"

namespace engine {

namespace {

/// The sibling indices from the scene down to `node`, which sort in drawing order.
std::vector<int> PlaceInScene(const Node& node) {
    // Vectors compare element by element and a prefix comes first, so a parent sorts before its
    // children: {0, 2}, then {0, 2, 1}, then {0, 3}.
    std::vector<int> place = node.Parent() ? PlaceInScene(*node.Parent()) : std::vector<int>();
    place.push_back(node.SiblingIndex());
    return place;
}

// For a Graphic its own flag decides; other components count only as a Draggable that takes drags.
bool TakesHits(const Component& component) {
    if (!component.IsEnabled()) return false;
    if (const auto* graphic = dynamic_cast<const Graphic*>(&component)) return graphic->takesHits;
    const auto* draggable = dynamic_cast<const Draggable*>(&component);
    return draggable != nullptr && draggable->TakesDrags();
}

bool LetsThrough(const Component& component, Vec2 screen) {
    const auto* filter = dynamic_cast<const HitFilter*>(&component);
    // Stays true for a component that is no filter or is disabled, so neither lets the pointer
    // through.
    bool takes = true;
    if (filter != nullptr && component.IsEnabled())
        Guarded(&component, [&] { takes = filter->TakesPointerAt(screen); });
    return !takes;
}

// One component that takes hits is enough, but a single filter that refuses the point overrules
// them all. The test for takers comes first and spares most plain nodes the transform.
bool IsHit(const Node& node, Vec2 screen) {
    const auto& components = node.Components();
    if (std::ranges::none_of(components, [](const auto& component) { return TakesHits(*component); })) {
        return false;
    }
    const std::optional<Vec2> local = Canvas::ScreenToLocal(node, screen);
    return local && node.LocalRect().Contains(*local) &&
           std::ranges::none_of(components,
                                [&](const auto& component) { return LetsThrough(*component, screen); });
}

Node* HitSubtree(Node& node, const WidgetState& inherited, Vec2 screen) {
    if (!node.IsActive()) return nullptr;
    const WidgetState state = inherited.Entering(node);
    // The clip shuts out the whole subtree, whereas the node's own rectangle is tested only in
    // IsHit: a child that sticks out of its parent can still be hit.
    if (!state.takesHits || (state.clip && !state.clip->Contains(screen))) return nullptr;

    // Later siblings are drawn over earlier ones, and children over their parent, hence last to
    // first and the node itself at the end.
    for (int i = node.ChildCount() - 1; i >= 0; --i) {
        if (Node* hit = HitSubtree(node.Child(i), state, screen)) return hit;
    }
    return IsHit(node, screen) ? &node : nullptr;
}

void DrawSubtree(const Node& node, const WidgetState& inherited, UiBatch& batch) {
    if (!node.IsActive()) return;
    const WidgetState state = inherited.Entering(node);
    // Leaves out the children too, before any of them is visited.
    if (state.IsFadedOut()) return;

    for (const auto& component : node.Components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (graphic == nullptr || !graphic->IsEnabled()) continue;
        Painter painter(batch, node, state);
        Guarded(graphic, [&] { graphic->Paint(painter); });
    }
    for (int i = 0; i < node.ChildCount(); ++i) DrawSubtree(node.Child(i), state, batch);
}

}  // namespace

// The middle of the screen maps to the world's origin, and a point kUnitsPerWorldUnit to its right
// maps to x = 1. WorldToScreen undoes this and ignores z.
Vec3 Canvas::ScreenToWorld(Vec2 screen) {
    return {(screen - kScreenSize * 0.5f) / kUnitsPerWorldUnit, 0};
}

Vec2 Canvas::WorldToScreen(Vec3 widgetPosition) {
    return Vec2(widgetPosition) * kUnitsPerWorldUnit + kScreenSize * 0.5f;
}

std::optional<Vec2> Canvas::ScreenToLocal(const Node& widget, Vec2 screen) {
    return ScreenTransform(widget).ToLocal(screen);
}

Rect Canvas::ScreenRect(const Node& widget) {
    return ScreenTransform(widget).ToScreen(widget.LocalRect());
}

std::vector<Canvas*> Canvas::All() {
    std::vector<Canvas*> canvases;
    RunningList<Canvas>::Current().ForEach([&](Canvas& canvas) {
        const Ref<Node> parent = canvas.GetNode().Parent();
        // A canvas inside another is reached by the walk from the outer one; listed here as well,
        // it would be drawn twice.
        if (!parent || !parent->GetInParents<Canvas>()) canvases.push_back(&canvas);
    });
    std::ranges::sort(canvases, {}, [](const Canvas* canvas) { return PlaceInScene(canvas->GetNode()); });
    return canvases;
}

// False for a node compared with itself; an ancestor comes before its descendants.
bool Canvas::IsDrawnBefore(const Node& a, const Node& b) {
    return PlaceInScene(a) < PlaceInScene(b);
}

Ref<Node> Canvas::HitTest(Vec2 screen) {
    const std::vector<Canvas*> canvases = All();
    for (const Canvas* canvas : canvases | std::views::reverse) {
        if (Node* hit = HitSubtree(canvas->GetNode(), {}, screen)) return hit;
    }
    return {};
}

void Canvas::Draw(UiBatch& batch) {
    batch.vertices.clear();
    batch.indices.clear();
    batch.runs.clear();
    batch.covers.clear();
    for (const Canvas* canvas : All()) DrawSubtree(canvas->GetNode(), {}, batch);
    // Has to follow the loop, when the widgets of every canvas are in the batch.
    LeaveOutCovered(batch);
}

void Canvas::OnCreate() {
    Node& root = GetNode();
    const Ref<Node> parent = root.Parent();
    // An inner canvas keeps the anchors, scale and position it was given.
    if (parent && parent->GetInParents<Canvas>()) return;
    root.SetAnchors({.sizeDelta = kScreenSize});
    // Makes one widget unit 1 / kUnitsPerWorldUnit in the world, the same ratio that ScreenToWorld
    // and WorldToScreen use; they must change together.
    root.SetLocalScale(1 / kUnitsPerWorldUnit);
    root.SetPosition(Vec3(0));
}

// All() goes through this list, so a canvas takes part in drawing and hit tests as a root only
// between OnEnable and OnDisable.
void Canvas::OnEnable() {
    RunningList<Canvas>::Current().Add(*this);
}
void Canvas::OnDisable() {
    RunningList<Canvas>::Current().Remove(*this);
}

}  // namespace engine
