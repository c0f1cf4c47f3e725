/*
 * Checks how `BlendedPass::Divide` cuts a run of interface triangles into stretches. Each case
 * lays squares side by side, divides them, and walks the stretches in order, comparing their
 * features with what the triangles inside them need.
 */
#include "host/renderer/BlendedPass.h"

#include <gmock/gmock.h>

namespace host {
namespace {

using engine::UiShading;
using engine::UiVertex;
using engine::Vec2;

/// A square of `side` screen units at `x`, its picture at `u` (negative for plain colour).
void AddSquare(std::vector<UiVertex>& vertices, std::vector<std::uint32_t>& indices, float x, float side,
               UiShading shading, float u) {
    // Indices count from the vertices already present, so the squares can share one pair of
    // arrays.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        vertices.push_back({.position = Vec2(x, 0) + corner * side, .uv = Vec2(u), .shading = shading});
    }
    // Two triangles share the diagonal from corner 0 to corner 2, so a square adds four vertices
    // and six indices.
    for (const std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(first + i);
}

// Greying costs every pixel of a stretch on a software rasteriser, so only stretches that hold a grey
// triangle may have it; and each stretch can do what each of its triangles needs.
TEST(BlendedPass, GreysOnlyTheStretchesThatHoldGrey) {
    struct Square {
        float side;
        UiShading shading;
        float u;
    };
    constexpr UiShading kPicture = UiShading::Picture;
    constexpr UiShading kGrey = UiShading::GreyPicture;
    constexpr UiShading kGlyph = UiShading::Glyph;
    const struct {
        const char* what;
        std::vector<Square> squares;
        bool greys;
    } cases[] = {
        {"text on a card", {{400, kPicture, 0.5f}, {20, kGlyph, 0.1f}, {20, kGlyph, 0.2f}}, false},
        {"text alone", {{20, kGlyph, 0.1f}, {20, kGlyph, 0.2f}}, false},
        {"plain colour", {{300, kPicture, -1}}, false},
        {"a greyed button", {{100, kGrey, 0.5f}}, true},
        {"text, then a large greyed card",
         {{20, kGlyph, 0.1f}, {20, kGlyph, 0.2f}, {400, kGrey, 0.5f}},
         true},
        {"a greyed plain colour beside a card", {{400, kPicture, 0.5f}, {10, kGrey, -1}}, true},
    };
    for (const auto& [what, squares, greys] : cases) {
        std::vector<UiVertex> vertices;
        std::vector<std::uint32_t> indices;
        float x = 0;
        for (const Square& square : squares) {
            AddSquare(vertices, indices, x, square.side, square.shading, square.u);
            // Each square starts where the last one ended, so none overlap.
            x += square.side;
        }
        const engine::UiRun run{.indexCount = static_cast<std::uint32_t>(indices.size())};
        const auto stretches = BlendedPass::Divide({vertices, indices}, run);

        bool anyGreys = false;
        std::uint32_t next = 0;
        for (const BlendedPass::Stretch& stretch : stretches) {
            // The stretches must follow one another without gap or overlap. "text on a card" has
            // three squares, so they have to cover indices 0 to 18.
            EXPECT_EQ(stretch.firstIndex, next) << what;
            next = stretch.firstIndex + stretch.indexCount;
            bool holdsGrey = false;
            for (std::uint32_t i = stretch.firstIndex; i < next; i += 3) {
                // One corner speaks for its triangle, since `AddSquare` gives all four the same
                // shading and `u`.
                const UiVertex& corner = vertices[indices[i]];
                holdsGrey |= corner.shading == kGrey;
                // Plain colour, with its negative `u`, needs neither feature, so it fits into any
                // stretch.
                const unsigned needs = corner.shading == kGlyph ? BlendedPass::kGlyphs
                                       : corner.uv.x >= 0       ? BlendedPass::kPicture
                                                                : 0u;
                // A stretch may offer more than a triangle needs, but never less. That lets text
                // and pictures share one.
                EXPECT_EQ(stretch.features & needs, needs) << what;
            }
            // Greying is held to an exact match: missing, it would leave a picture coloured;
            // needless, it would cost time on each pixel.
            EXPECT_EQ((stretch.features & BlendedPass::kGreying) != 0, holdsGrey) << what;
            anyGreys |= holdsGrey;
        }
        EXPECT_EQ(next, indices.size()) << what;
        // Compares the grey found on the way with the table, so a division that returned no
        // stretches could not pass for a greyed case.
        EXPECT_EQ(anyGreys, greys) << what;
    }
}

}  // namespace
}  // namespace host
