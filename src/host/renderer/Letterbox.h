#pragma once

#include <algorithm>

#include "engine/math/Math.h"

namespace host {

/// The largest centred part of a window that has the screen's shape, in pixels.
struct Letterbox {
    Letterbox(int windowWidth, int windowHeight) {
        const engine::Vec2 window(windowWidth, windowHeight);
        const float scale = std::min(window.x / engine::kScreenSize.x, window.y / engine::kScreenSize.y);
        size = glm::max(glm::ivec2(glm::round(engine::kScreenSize * scale)), 1);
        corner = (glm::ivec2(window) - size) / 2;
    }

    /// From pixels below and right of the window's top left to screen units.
    engine::Vec2 ToScreen(engine::Vec2 pixel) const {
        const engine::Vec2 fraction = (pixel - engine::Vec2(corner)) / engine::Vec2(size);
        return engine::Vec2(fraction.x, 1 - fraction.y) * engine::kScreenSize;
    }

    glm::ivec2 corner;
    glm::ivec2 size;
};

}  // namespace host
