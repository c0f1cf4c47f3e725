#include "game/framework/widgets/CustomImg.h"

#include "engine/ui/Canvas.h"

namespace game {

bool CustomImg::TakesPointerAt(Vec2 screen) const {
    const std::optional<Vec2> point = Canvas::ScreenToLocal(GetNode(), screen);
    if (!point) return false;

    // A point is inside when a line from it to the right crosses an odd number of edges.
    bool inside = false;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[(i + 1) % polygon.size()];
        if ((a.y > point->y) == (b.y > point->y)) continue;
        if (point->x < glm::mix(a.x, b.x, (point->y - a.y) / (b.y - a.y))) inside = !inside;
    }
    return inside;
}

}  // namespace game
