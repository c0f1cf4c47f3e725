/*
 * Counts the cells to a row, fits the node to the grid, then places each child by its index. `Fit`
 * has to run before `start` is worked out, which reads the size that it may change.
 */
#include "engine/ui/layout/GridLayout.h"

namespace engine {

bool GridLayout::Apply() {
    const std::vector<Node*>& children = Items();
    const int count = static_cast<int>(children.size());
    const Vec2 inset{padding.x, padding.y};
    const Vec2 margins = inset + Vec2(padding.z, padding.w);
    const Vec2 pitch = glm::max(cellSize + spacing, Vec2(1));

    constexpr float kRounding = 0.01f;
    // The last cell needs no spacing after it, so one is added: 320 of room, cells of 100 and
    // spacing 10 give 330 / 110, or 3.
    const int fitting = static_cast<int>((GetNode().Size().x - margins.x + spacing.x + kRounding) / pitch.x);
    const int perRow = columns > 0 ? columns : std::max(fitting, 1);
    // Rows round up: 7 children at 3 to a row make 3 rows.
    const Vec2 cells(std::min(count, perRow), (count + perRow - 1) / perRow);
    const Vec2 extent = glm::max(cells * pitch - spacing, Vec2(0));
    bool moved = Fit(extent + margins);

    const Vec2 start = inset + (GetNode().Size() - margins - extent) * AlignmentShares(alignment);
    for (int i = 0; i < count; ++i) {
        moved |= PlaceFromTopLeft(*children[i], start + Vec2(i % perRow, i / perRow) * pitch, cellSize);
    }
    return moved;
}

}  // namespace engine
