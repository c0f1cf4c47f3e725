/*
 * Lines children up along one axis, with `along` and `across` as indices into the vectors, so that
 * rows and columns share the code. A first loop measures the line, `Fit` may then resize the node,
 * and a second loop places the children in the room that results.
 */
#include "engine/ui/layout/LineLayout.h"

namespace engine {

bool LineLayout::Apply() {
    const std::vector<Node*>& children = Items();
    const int across = 1 - along;
    const Vec2 inset{padding.x, padding.y};
    const Vec2 margins = inset + Vec2(padding.z, padding.w);

    Vec2 extent{0};
    for (const Node* child : children) {
        const Vec2 size = child->Size();
        // Spacing goes between children only: sizes 100 and 50 with spacing 10 make 160.
        extent[along] += size[along] + (child != children.front() ? spacing : 0);
        extent[across] = std::max(extent[across], size[across]);
    }
    bool moved = Fit(extent + margins);

    const Vec2 room = GetNode().Size() - margins;
    const Vec2 shares = AlignmentShares(alignment);
    float next = (room[along] - extent[along]) * shares[along];
    for (Node* child : children) {
        Vec2 size = child->Size();
        // Stretching replaces the size across the line before the corner is computed, so that axis
        // has no slack left to align.
        if (stretchChildren) size[across] = room[across];
        Vec2 corner = (room - size) * shares;
        corner[along] = next;
        moved |= PlaceFromTopLeft(*child, inset + corner, size);
        next += size[along] + spacing;
    }
    return moved;
}

}  // namespace engine
