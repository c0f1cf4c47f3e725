#pragma once

#include <array>
#include <span>

#include "engine/render/UiBatch.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/ScreenTransform.h"
#include "engine/ui/WidgetState.h"

namespace engine {

/// Adds one widget's shapes, given in its own space, to a batch. They join the batch's last run
/// whenever they can.
class Painter {
public:
    struct Corner {
        Vec2 position;
        Vec2 uv;
    };

    Painter(UiBatch& batch, const Node& widget, const WidgetState& state);

    /// False when a shape in that colour and within that rectangle could not be seen.
    bool Shows(const Rect& bounds, Color color) const;
    /// Left undrawn in all that follows.
    void SetHole(const UiHole& localHole);

    /// A convex polygon of a picture, or of plain colour without a page. `opaque` says that the page
    /// is fully opaque where the polygon shows it; a large upright rectangle in an opaque colour is then
    /// drawn without blending and hides what lies below. `uniform` is the page's one colour there, if
    /// it has one, which is then drawn as plain colour when nothing changes it.
    void Picture(std::span<const Corner> corners, const AssetPtr<Texture>& page, Color color, bool grey,
                 bool opaque = false, std::optional<glm::u8vec4> uniform = std::nullopt);
    void Letter(const GlyphQuad& quad, Vec2 offset);

private:
    void Add(std::span<const Corner> corners, UiVertex look, AssetPtr<Texture> UiRun::*slot,
             const AssetPtr<Texture>& page, bool opaque = false);
    /// The rectangle on the screen that these corners make, if they make an upright one.
    std::optional<Rect> UprightBounds(std::span<const Corner> corners) const;
    glm::u8vec4 Pack(Color color) const;

    UiBatch& batch;
    ScreenTransform transform;
    WidgetState state;
    std::optional<UiHole> hole;
};

/// Anticlockwise from the bottom left; `uv.min` goes to the top left.
std::array<Painter::Corner, 4> CornersOf(const Rect& rect, const Rect& uv);

}  // namespace engine
