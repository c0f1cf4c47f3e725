#pragma once

#include <optional>

#include "engine/scene/Node.h"

namespace engine {

struct UiBatch;

/// A root of the interface. Every canvas covers the screen and sits at the world's origin, so they
/// share one space. Widgets are drawn depth first, canvases in scene order, and hit in reverse.
class Canvas final : public Component {
public:
    static constexpr float kUnitsPerWorldUnit = 150;

    static Vec3 ScreenToWorld(Vec2 screen);
    static Vec2 WorldToScreen(Vec3 widgetPosition);
    /// The point under `screen` in a widget's own space; nothing when the widget is flattened.
    static std::optional<Vec2> ScreenToLocal(const Node& widget, Vec2 screen);
    static Rect ScreenRect(const Node& widget);

    /// The running canvases that lie in no other, back to front.
    static std::vector<Canvas*> All();
    static bool IsDrawnBefore(const Node& a, const Node& b);
    /// The node of the topmost graphic that takes a hit at `screen`; empty over the bare scene.
    static Ref<Node> HitTest(Vec2 screen);
    /// Replaces what `batch` holds with every canvas as it looks now.
    static void Draw(UiBatch& batch);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
