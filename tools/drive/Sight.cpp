/*
 * Finds nodes by path, and tells where they are on screen and which point a press must hit to
 * reach them. Widgets, the nodes under a `Canvas`, are judged by their rectangles and the canvas's
 * hit tests; objects of the map by boxes that a ray from the main camera must strike. Press points
 * are sampled: the first candidate that the hit test gives back to the wanted node is taken.
 * Nothing is kept between calls, so an answer holds only until the scene changes.
 */
#include "drive/Sight.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/physics/Raycast.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Scene.h"
#include "engine/text/RichText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQueries.h"

namespace drive {
namespace {

constexpr int kTapLayer = 8;
constexpr float kTapReach = 500;
const Rect kScreen{Vec2(0), kScreenSize};

/// Fractions across an area, from its middle outward.
constexpr float kSpread[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};

/// Its active namesakes, itself included, in child order.
std::vector<Ref<Node>> Namesakes(const Node& node) {
    const Ref<Node> parent = node.Parent();
    std::vector<Ref<Node>> siblings = (parent ? *parent : Scene::Current().Top()).Children();
    std::erase_if(siblings,
                  [&](const Ref<Node>& other) { return !other->IsActive() || other->name != node.name; });
    return siblings;
}

// Counts from 1 among the active namesakes: of three active children called "Cell", the second is
// "Cell[2]". Once the first is hidden it becomes "Cell[1]", so a number holds only while the same
// siblings are active.
std::string NumberedName(const Node& node) {
    const auto namesakes = Namesakes(node);
    return fmt::format("{}[{}]", node.name,
                       std::ranges::find(namesakes, &node, &Ref<Node>::Get) - namesakes.begin() + 1);
}

// Matches from the last part upward: for "Shop/Cell[2]" the node must answer to "Cell[2]" and its
// parent to "Shop". What lies above the first part is not looked at.
bool PathEndsIn(const Node& node, std::string_view path) {
    const auto slash = path.rfind('/');
    // Without a slash, `npos + 1` wraps to 0 and the whole path is the last part.
    const std::string_view last = path.substr(slash + 1);
    if (last != node.name &&
        !(last.ends_with(']') && last.starts_with(node.name) && last == NumberedName(node))) {
        return false;
    }
    return slash == std::string_view::npos ||
           (node.Parent() && PathEndsIn(*node.Parent(), path.substr(0, slash)));
}

void Collect(const Node& parent, std::string_view path, std::vector<Ref<Node>>& found) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        Node& child = parent.Child(i);
        if (!child.IsActive()) continue;
        if (PathEndsIn(child, path)) found.emplace_back(child);
        Collect(child, path, found);
    }
}

// Tries up to 25 points, the whole middle row first. In an area 100 wide that starts at x = 200,
// each row goes 250, 230, 270, 210, 290. A spot that lies only between these points is missed, and
// the answer is then empty.
template <class Accept>
std::optional<Vec2> FindPoint(const Rect& area, Accept accept) {
    for (const float y : kSpread) {
        for (const float x : kSpread) {
            const Vec2 point = area.min + area.Size() * Vec2(x, y);
            if (accept(point)) return point;
        }
    }
    return std::nullopt;
}

std::optional<Vec2> WidgetPoint(const Node& widget) {
    const auto area = VisibleRect(widget);
    if (!area) return std::nullopt;
    const bool isControl = static_cast<bool>(widget.Get<Control>());
    return FindPoint(*area, [&](Vec2 point) {
        const Ref<Node> target = PressTarget(point);
        if (!target) return false;
        // A control must get the press itself, as another one inside it would take the press for
        // its own. Other widgets also accept a control around them, the way a label is pressed
        // through its button.
        if (isControl) return target.Get() == &widget;
        return target->IsWithin(widget) || (target->Get<Control>() && widget.IsWithin(*target));
    });
}

bool IsTapBox(const Ref<BoxCollider>& box) {
    return box && box->IsRunning() && box->GetNode().layer == kTapLayer;
}

/// The node's own box first.
std::vector<Ref<BoxCollider>> TapBoxes(const Node& object) {
    auto boxes = object.GetAllInChildren<BoxCollider>();
    std::erase_if(boxes, std::not_fn(&IsTapBox));
    // A node with a tap box of its own counts by that alone. Cutting the list to one relies on
    // `GetAllInChildren` giving the node's own box before those below it.
    if (IsTapBox(object.Get<BoxCollider>())) boxes.resize(1);
    return boxes;
}

// Does not look at widgets, so callers ask the canvas first.
Ref<BoxCollider> BoxAt(Vec2 screen) {
    const Ref<Camera> camera = Camera::Main();
    const auto hit =
        camera ? Raycast(camera->ScreenRay(screen), kTapReach, LayerMask(kTapLayer)) : std::nullopt;
    return hit ? hit->collider : nullptr;
}

std::optional<Vec2> BoxPoint(const BoxCollider& box) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return std::nullopt;
    const auto onScreen = [&](Vec2 fraction) {
        // Spreads the fractions over the box's x and z at half its height: for a size of (4, 2,
        // 6), the fraction (0.3, 0.7) gives the offset (-0.8, 0, 1.2).
        const Vec3 offset = box.size * Vec3(fraction.x - 0.5f, 0, fraction.y - 0.5f);
        return Vec2(camera->WorldToScreen(box.GetNode().ToWorld(box.center + offset)));
    };
    const auto fraction = FindPoint({Vec2(0), Vec2(1)}, [&](Vec2 candidate) {
        const Vec2 point = onScreen(candidate);
        // The point may be off the screen, under a widget or behind another box, and in each case
        // a press there would not reach this box.
        return kScreen.Contains(point) && !Canvas::HitTest(point) && BoxAt(point).Get() == &box;
    });
    return fraction ? std::optional(onScreen(*fraction)) : std::nullopt;
}

}  // namespace

std::vector<Ref<Node>> FindActive(std::string_view path) {
    std::vector<Ref<Node>> found;
    Collect(Scene::Current().Top(), path, found);
    return found;
}

std::string UniqueName(const Node& node) {
    return Namesakes(node).size() > 1 ? NumberedName(node) : node.name;
}

bool IsWidget(const Node& node) {
    return static_cast<bool>(node.GetInParents<Canvas>());
}

bool IsShown(const Node& node) {
    if (!node.IsActive()) return false;
    if (!IsWidget(node)) return node.ToLocal(Vec3(0)).has_value();
    return IsVisible(node) ||
           std::ranges::any_of(node.Children(), [](const Ref<Node>& child) { return IsShown(*child); });
}

Ref<Node> FindShown(std::string_view path) {
    for (const Ref<Node>& node : FindActive(path)) {
        if (IsShown(*node)) return node;
    }
    return {};
}

std::optional<std::string> OwnText(const Node& node) {
    if (const auto text = node.Get<Text>(); text && text->IsRunning()) return WithoutTags(text->text);
    if (const auto text = node.Get<WorldText>(); text && text->IsRunning()) return WithoutTags(text->text);
    return std::nullopt;
}

std::optional<std::string> TextOf(const Node& node) {
    auto text = OwnText(node);
    // Goes depth first and stops at the first text, even an empty one, since the test is for the
    // optional and not for its string.
    for (int i = 0; !text && i < node.ChildCount(); ++i) text = TextOf(node.Child(i));
    return text;
}

Vec2 ScreenPosition(const Node& node) {
    if (IsWidget(node)) return Canvas::ScreenRect(node).Center();
    const auto boxes = TapBoxes(node);
    const Vec3 middle = boxes.empty() ? node.Position() : boxes[0]->GetNode().ToWorld(boxes[0]->center);
    return Camera::Main()->WorldToScreen(middle);
}

std::optional<Vec2> PressPoint(const Node& node) {
    if (!IsWidget(node)) {
        for (const Ref<BoxCollider>& box : TapBoxes(node)) {
            if (const auto point = BoxPoint(*box)) return point;
        }
        return std::nullopt;
    }
    if (node.Get<Control>()) return WidgetPoint(node);
    // A holder of one control stands for it, wherever within the holder that lies.
    const auto controls = node.GetAllInChildren<Control>();
    return WidgetPoint(controls.size() == 1 ? controls[0]->GetNode() : node);
}

bool IsTappableObject(const Node& node) {
    return IsTapBox(node.Get<BoxCollider>());
}

// Where there is a control, it alone decides whether the node answers, and a tap box beside it is
// ignored. The search for a point, with its many hit tests, runs only for a node that answers.
bool CanBeTapped(const Node& node) {
    const Ref<Control> control = node.Get<Control>();
    const bool answers = control ? control->Answers() : IsTappableObject(node);
    return answers && PressPoint(node);
}

std::string WhatIsAt(Vec2 screen) {
    if (!kScreen.Contains(screen)) return "nothing, as it is off the screen";
    if (const Ref<Node> widget = PressTarget(screen)) return widget->Path();
    if (const Ref<BoxCollider> box = BoxAt(screen)) return box->GetNode().Path();
    return "the bare map";
}

namespace {

constexpr int kSightGrid = 7;  // Points along each side of a node that must be seen.

/// The node's rectangle on screen; a map object's spans its tap boxes.
std::optional<Rect> Footprint(const Node& node) {
    if (IsWidget(node)) return Canvas::ScreenRect(node);
    std::optional<Rect> area;
    const Ref<Camera> camera = Camera::Main();
    for (const Ref<BoxCollider>& box : TapBoxes(node)) {
        for (int corner = 0; corner < 8 && camera; ++corner) {
            // The three bits of `corner` pick the signs: 5, binary 101, is (1, -1, 1). All eight
            // corners are needed, as any of them can be outermost once the box is turned and
            // projected.
            const Vec3 sign((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
            const Vec2 point(
                camera->WorldToScreen(box->GetNode().ToWorld(box->center + sign * box->size / 2.f)));
            area = area ? Rect{glm::min(area->min, point), glm::max(area->max, point)} : Rect{point, point};
        }
    }
    return area;
}

bool HangsOverTheMap(const Node& widget) {
    for (const Node* holder = &widget; holder != nullptr; holder = holder->Parent().Get()) {
        if (holder->name == "UIItemContent") return true;
    }
    return false;
}

}  // namespace

std::optional<std::string> WhatHides(const Node& node) {
    const auto area = Footprint(node);
    if (!area) return "nothing, as it has no place on screen";
    for (int i = 0; i < kSightGrid; ++i) {
        for (int j = 0; j < kSightGrid; ++j) {
            // The middles of the grid's cells, so no point falls on the very edge: across 70
            // pixels they are at 5, 15 and so on to 65. A cover that slips between them goes
            // unnoticed.
            const Vec2 share((i + 0.5f) / kSightGrid, (j + 0.5f) / kSightGrid);
            const Vec2 point = area->min + share * area->Size();
            if (!kScreen.Contains(point)) return "the screen's edge";
            const Ref<Node> hit = Canvas::HitTest(point);
            if (!hit || HangsOverTheMap(*hit) || hit->IsWithin(node)) continue;
            return hit->Path();
        }
    }
    return std::nullopt;
}

std::optional<Vec2> BareMapPoint() {
    return FindPoint(kScreen, [](Vec2 point) { return !Canvas::HitTest(point); });
}

}  // namespace drive
