/*
 * Finds a camera position from which the built places fit between the home screen's widgets.
 * `FreeArea` starts with the whole screen and cuts off what each group of widgets covers. `Frame`
 * projects the corners of the places, compares their bounds with that free area, and pans and
 * backs away in a few steps. It tries the positions on the real camera node, puts the node back,
 * and leaves the actual move to `CameraCtrl::LookFrom`.
 */
#include "game/home/screen/WorkshopFraming.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiQueries.h"
#include "game/framework/camera/CameraCtrl.h"
#include "game/workshop/places/WorkSpaceBase.h"
#include "game/workshop/places/WorkSpaceMgr.h"

namespace game::WorkshopFraming {

namespace {

using enum SERVICE_TYPE;

constexpr SERVICE_TYPE kPlaceKinds[] = {TEST, REPAIR, PAINT, PERFORMANCE, WASH};
/// Screen units between a place and a button.
constexpr float kMargin = 12;
/// World units above a place up to which its workers' bubbles and pockets hang.
constexpr float kBubbleRise = 7;
/// Half the side of a place that has no tap box, in world units.
constexpr float kPlaceRadius = 4;
// Panning and backing away each disturb the other in perspective, so the position is corrected
// repeatedly; this bounds the effort.
constexpr int kSteps = 8;

void Extend(std::optional<Rect>& area, Rect more) {
    area = area ? Rect{glm::min(area->min, more.min), glm::max(area->max, more.max)} : more;
}

/// What a group of the home screen shows, as it stands when the group is at rest.
std::optional<Rect> WidgetsOf(const Node& group) {
    std::optional<Rect> area;
    // Subtracting the offset undoes a slide in progress: for a group displaced by -300, a button
    // seen at -280 to -180 counts as 20 to 120. This relies on groups resting at an anchored
    // position of zero.
    const Vec2 offset = group.AnchoredPosition();
    for (const Ref<Graphic>& graphic : group.GetAllInChildren<Graphic>()) {
        const auto rect = VisibleRect(graphic->GetNode());
        if (rect && IsVisible(graphic->GetNode())) Extend(area, {rect->min - offset, rect->max - offset});
    }
    return area;
}

// Eight points for each box: the four corners of its base, and the same four raised to bubble
// height. The result is empty while there is no workshop.
std::vector<Vec3> BuiltCorners() {
    std::vector<Vec3> corners;
    const Ref<WorkSpaceMgr> places = WorkSpaceMgr::Existing();
    if (!places) return corners;
    const auto add = [&](const Node& node, Vec3 center, Vec3 half) {
        for (const float x : {-half.x, half.x}) {
            for (const float z : {-half.z, half.z}) {
                const Vec3 ground = node.ToWorld(center + Vec3(x, -half.y, z));
                corners.push_back(ground);
                // Added after the change to world space, so the rise is straight up however the
                // place is turned or scaled.
                corners.push_back(ground + Vec3(0, kBubbleRise, 0));
            }
        }
    };
    for (const SERVICE_TYPE kind : kPlaceKinds) {
        const Ref<WorkSpaceBase> ctrl = places->GetCtrl(kind);
        if (!ctrl) continue;
        // The first `UnlockCount()` entries are the built ones; the minimum keeps the index inside
        // the list if the count exceeds it.
        const int built = std::min<int>(ctrl->UnlockCount(), static_cast<int>(ctrl->parkingGo.size()));
        for (int i = 0; i < built; ++i) {
            const Ref<Node>& place = ctrl->parkingGo[static_cast<std::size_t>(i)];
            if (!place) continue;
            const auto boxes = place->GetAllInChildren<BoxCollider>();
            if (boxes.empty()) add(*place, Vec3(0), Vec3(kPlaceRadius, 0, kPlaceRadius));
            for (const Ref<BoxCollider>& box : boxes) add(box->GetNode(), box->center, box->size / 2.f);
        }
    }
    return corners;
}

std::optional<Vec3> GroundAt(const Camera& lens, Vec2 screen) {
    const Ray ray = lens.ScreenRay(screen);
    // A ray that runs level or upward never meets the ground at height 0, and a level one would
    // divide by zero. From height 20 with a downward slope of 0.5, the hit lies 40 along the ray.
    if (ray.direction.y >= 0) return std::nullopt;
    return ray.At(-ray.origin.y / ray.direction.y);
}

std::optional<Rect> Seen(const Camera& lens, const std::vector<Vec3>& corners) {
    std::optional<Rect> seen;
    for (const Vec3& corner : corners) {
        const Vec3 point = lens.WorldToScreen(corner);
        // A point level with or behind the lens has no usable place on screen, so a single one
        // voids the whole measurement.
        if (point.z <= 0) return std::nullopt;
        Extend(seen, {Vec2(point), Vec2(point)});
    }
    return seen;
}

}  // namespace

// Screen y grows upward, so "Down" raises the lower bound and "Top" lowers the upper. Each cut
// only tightens: "Left" reaching 150 and "LeftBottom" reaching 180 leave 180, in either order. A
// group that is missing or shows nothing cuts nothing.
Rect FreeArea(const Node& home, const Node& counters) {
    Rect free{{0, 0}, kScreenSize};
    const auto edge = [&](std::string_view group, auto apply) {
        if (const Ref<Node> node = home.Find(group)) {
            if (const auto area = WidgetsOf(*node)) apply(*area);
        }
    };
    if (const auto area = WidgetsOf(counters)) free.max.y = std::min(free.max.y, area->min.y);
    edge("Left", [&](Rect area) { free.min.x = std::max(free.min.x, area.max.x); });
    edge("LeftBottom", [&](Rect area) { free.min.x = std::max(free.min.x, area.max.x); });
    edge("Right", [&](Rect area) { free.max.x = std::min(free.max.x, area.min.x); });
    edge("Setting", [&](Rect area) { free.max.x = std::min(free.max.x, area.min.x); });
    edge("Down", [&](Rect area) { free.min.y = std::max(free.min.y, area.max.y); });
    edge("Top", [&](Rect area) { free.max.y = std::min(free.max.y, area.min.y); });
    return free;
}

void Frame(CameraCtrl& camera, Rect free) {
    const std::vector<Vec3> corners = BuiltCorners();
    if (corners.empty() || !camera.mainCamera) return;
    const Camera& lens = *camera.mainCamera;
    Node& eye = lens.GetNode();
    const Rect room{free.min + kMargin, free.max - kMargin};
    // Projection works from the node's present position, so each try really moves it; this is what
    // it returns to.
    const Vec3 start = eye.Position();

    for (int step = 0; step < kSteps; ++step) {
        const auto seen = Seen(lens, corners);
        const auto target = GroundAt(lens, room.Center());
        const auto middle = seen ? GroundAt(lens, seen->Center()) : std::nullopt;
        // If a measurement fails, the position reached so far is still used.
        if (!seen || !target || !middle) break;

        // Nearer or farther along the view, the places' spread on screen goes as one over the distance.
        const Vec2 spread = seen->Size() / glm::max(room.Size(), Vec2(1));
        // The tighter direction decides. A spread of 1200 by 500 in a room of 1000 by 800 gives
        // 1.2 and 0.625, so the need is 1.2, and from a distance of 50 the eye backs off by 10.
        const float need = std::max(spread.x, spread.y);
        // Shifts the eye by the gap on the ground: with the places' middle at x 10 and the room's
        // centre looking at x 4, it moves by 6. The height stays.
        Vec3 position = eye.Position() + Vec3(middle->x - target->x, 0, middle->z - target->z);
        if (need > 1) {
            const float distance = glm::distance(eye.Position(), *middle);
            const Vec3 back = -eye.Forward() * distance * (need - 1);
            // The camera's ceiling shortens the whole step, not just its height, so the eye stays
            // on its line of sight. With `back` at (0, 8, -6) and 4 units left, it moves (0, 4,
            // -3). No room, or a level view, means no step, which also keeps the division from
            // zero.
            const float rise = std::min(back.y, camera.HighestHeight() - position.y);
            if (rise > 0) position += back * (rise / back.y);
        }
        eye.SetPosition(position);
    }
    const Vec3 framed = eye.Position();
    eye.SetPosition(start);
    camera.LookFrom(framed);
}

}  // namespace game::WorkshopFraming
