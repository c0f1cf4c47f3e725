/*
 * Maps between a widget's plane and the screen through a matrix and an origin taken at
 * construction, so later moves of the widget do not show in it.
 */
#include "engine/ui/ScreenTransform.h"

#include "engine/ui/Canvas.h"

namespace engine {

ScreenTransform::ScreenTransform(const Node& widget)
    : axes(glm::mat2(widget.WorldMatrix()) * Canvas::kUnitsPerWorldUnit),
      origin(Canvas::WorldToScreen(widget.Position())) {}

Rect ScreenTransform::ToScreen(const Rect& local) const {
    const Vec2 center = ToScreen(local.Center());
    const Vec2 half = local.Size() * 0.5f;
    // A square of half size 1, turned by 45 degrees, reaches about 1.41 each way.
    const Vec2 reach = glm::abs(axes[0] * half.x) + glm::abs(axes[1] * half.y);
    return {center - reach, center + reach};
}

std::optional<Vec2> ScreenTransform::ToLocal(Vec2 screen) const {
    // A flattened matrix has no usable inverse.
    if (IsFlattened()) return std::nullopt;
    return glm::inverse(axes) * (screen - origin);
}

bool ScreenTransform::IsFlattened() const {
    constexpr float kLeastArea = 1e-6f;
    return std::abs(glm::determinant(axes)) < kLeastArea;
}

}  // namespace engine
