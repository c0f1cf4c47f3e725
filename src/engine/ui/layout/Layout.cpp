/*
 * Runs layouts in passes until none moves anything or the pass limit is reached, and holds the
 * helpers that they size and place nodes with. `Rebuild` applies the enabled layouts under a root
 * unconditionally, while `UpdateRunning` first asks `ReadsAsBefore` and skips those whose input is
 * unchanged. The results of `Fit` and `PlaceFromTopLeft` feed the `moved` flag, so they must
 * report real changes only, or the passes would run to the limit.
 */
#include "engine/ui/layout/Layout.h"

#include <ranges>

#include "engine/core/Fault.h"
#include "engine/scene/RunningList.h"

namespace engine {

namespace {

// A change climbs or descends at least one level of nesting in each pass.
constexpr int kMostPasses = 10;

bool Differs(Vec2 a, Vec2 b) {
    constexpr float kRounding = 0.01f;
    return std::abs(a.x - b.x) > kRounding || std::abs(a.y - b.y) > kRounding;
}

bool IsIgnored(const Node& node) {
    // `IgnoreLayout` is final, so comparing exact types misses none.
    return std::ranges::any_of(node.Components(), [](const auto& component) {
        const Component& held = *component;
        return typeid(held) == typeid(IgnoreLayout) && held.IsEnabled();
    });
}

}  // namespace

void Layout::Rebuild(const Node& root) {
    const std::vector<Ref<Layout>> layouts = root.GetAllInChildren<Layout>(Search::IncludeInactive);
    bool moved = true;
    for (int pass = 0; moved && pass < kMostPasses; ++pass) {
        moved = false;
        for (const Ref<Layout>& layout : layouts | std::views::reverse) {
            if (layout->IsEnabled()) moved |= layout->Apply();
        }
    }
}

void Layout::UpdateRunning() {
    // A layout that reads what it read at its last `Apply` would move nothing: that left everything
    // as it reads it, or moved something and so changed what it reads.
    bool moved = true;
    for (int pass = 0; moved && pass < kMostPasses; ++pass) {
        moved = false;
        RunningList<Layout>::Current().ForEach([&](Layout& layout) {
            if (layout.ReadsAsBefore()) return;
            Guarded(&layout, [&] {
                moved |= layout.Apply();
                // Set only once `Apply` has returned. If it throws, the reading stays invalid and
                // the layout is tried again at the next pass or frame.
                layout.lastIsValid = true;
            });
        });
    }
}

bool Layout::ReadsAsBefore() {
    Reading now{GetNode().ArrangementRevision(), GetNode().Size()};
    AddSettings(now.settings);
    // Called before the early return, whatever the other comparisons say, because an override also
    // stores its new reading here.
    const bool restAsBefore = ReadsTheRestAsBefore(lastIsValid && now.arrangement == last.arrangement);
    if (lastIsValid && now == last && restAsBefore) return true;
    // Stored before `Apply` runs, so a change that `Apply` makes to its own input shows up as a
    // difference in the next pass.
    last = now;
    lastIsValid = false;
    return false;
}

const std::vector<Node*>& Layout::Items() {
    items.clear();
    for (int i = 0; i < GetNode().ChildCount(); ++i) {
        Node& child = GetNode().Child(i);
        if (child.IsActiveSelf() && !child.IsBeingDestroyed() && !IsIgnored(child)) items.push_back(&child);
    }
    return items;
}

bool Layout::Fit(Vec2 size) {
    if (!fitWidth && !fitHeight) return false;
    const Vec2 before = GetNode().Size();
    // An axis that is not fitted keeps its present size.
    const Vec2 fitted{fitWidth ? size.x : before.x, fitHeight ? size.y : before.y};
    if (!Differs(fitted, before)) return false;
    GetNode().SetSize(fitted);
    return true;
}

void Layout::OnEnable() {
    // Whatever changed while the layout was off, its first update applies it.
    lastIsValid = false;
    RunningList<Layout>::Current().Add(*this);
}
void Layout::OnDisable() {
    RunningList<Layout>::Current().Remove(*this);
}

bool PlaceFromTopLeft(Node& child, Vec2 corner, Vec2 size) {
    const Vec2 topLeft{0, 1};
    const Anchors& anchors = child.GetAnchors();
    // `corner` counts downwards and anchored positions upwards, hence the minus. A corner of (10,
    // 20), size (100, 40) and a central pivot give (10, -20) + (50, -20), or (60, -40).
    const Vec2 position = Vec2(corner.x, -corner.y) + (anchors.pivot - topLeft) * size;
    if (anchors.min == topLeft && anchors.max == topLeft && !Differs(anchors.sizeDelta, size) &&
        !Differs(child.AnchoredPosition(), position)) {
        return false;
    }
    child.SetAnchors({topLeft, topLeft, anchors.pivot, size});
    child.SetAnchoredPosition(position);
    return true;
}

}  // namespace engine
