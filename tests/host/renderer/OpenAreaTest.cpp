/*
 * Checks how a picture is split into the pixel rectangles that covers leave open, and which
 * triangles are then kept for such rectangles. Covers come in screen units, with 750 by 1334 for
 * the whole screen, and are scaled to the picture's size. The rectangles must leave out no open
 * pixel and must not overlap, or the scene would have gaps or be drawn twice in places.
 * KeepTouching takes rectangles of the same kind and picks the index triples for each.
 */
#include "host/renderer/OpenArea.h"

#include <gmock/gmock.h>

namespace host {
namespace {

using engine::Rect;
using engine::UiCover;
using testing::UnorderedElementsAreArray;

TEST(OpenArea, IsWhatTheCoversLeaveInWholePixels) {
    const glm::ivec2 size{540, 960};  // 0.72 pixels to a unit
    const struct {
        const char* what;
        std::vector<UiCover> covers;
        // A cover shrinks to the pixels it hides entirely: the sheet's left edge 12 becomes 8.64
        // and rounds up to 9, its right edge 738 becomes 531.36 and rounds down to 531. A cover
        // from 100 to 101 ends up with no width and hides nothing.
        std::vector<PixelRect> open;
    } cases[] = {
        {"no cover", {}, {{{0, 0}, size}}},
        {"a sheet short of the sides and the bottom",
         {{Rect{{12, 8}, {738, 762}}}},
         {{{0, 0}, {540, 6}}, {{0, 548}, {540, 960}}, {{0, 6}, {9, 548}}, {{531, 6}, {540, 548}}}},
        {"the whole screen", {{Rect{{0, 0}, {750, 1334}}}}, {}},
        {"a cover less than a pixel wide", {{Rect{{100, 0}, {101, 1334}}}}, {{{0, 0}, size}}},
        {"a second cover inside the first changes nothing",
         {{Rect{{100, 100}, {200, 200}}}, {Rect{{0, 0}, {750, 1000}}}},
         {{{0, 719}, {540, 960}}}},
    };
    for (const auto& [what, covers, open] : cases) {
        EXPECT_THAT(OpenArea(size, covers), UnorderedElementsAreArray(open)) << what;
    }
}

TEST(OpenArea, StaysAFewRectanglesThatLeaveNothingOutHoweverManyCoversThereAre) {
    const glm::ivec2 size{75, 133};
    std::vector<UiCover> covers;
    // At a tenth of a pixel to a unit, cover i hides columns 1 + 3i and 2 + 3i, so each third
    // column stays open between them.
    for (int i = 0; i < 20; ++i) covers.push_back({Rect{{10.0f + 30 * i, 100}, {30.0f + 30 * i, 300}}});
    const std::vector<PixelRect> open = OpenArea(size, covers);
    EXPECT_LE(open.size(), 6u);

    std::vector<int> times(size.x * size.y);
    for (const PixelRect& rect : open) {
        for (int y = rect.min.y; y < rect.max.y; ++y) {
            for (int x = rect.min.x; x < rect.max.x; ++x) ++times[y * size.x + x];
        }
    }
    // The check is one-sided: an open pixel must lie in exactly one rectangle, while a covered one
    // may be in one too, which is the price of having few rectangles.
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const bool covered = y >= 10 && y < 30 && x < 61 && x % 3 != 0;
            if (!covered) {
                EXPECT_EQ(times[y * size.x + x], 1) << x << ' ' << y;
            }
            EXPECT_LE(times[y * size.x + x], 1) << x << ' ' << y;
        }
    }
}

TEST(OpenArea, KeepsTheTrianglesThatMayTouchARectangle) {
    struct Vertex {
        engine::Vec4 position;
    };
    // In clip space: one in the left half, one across the middle, one behind the eye.
    const std::vector<Vertex> vertices{{{-0.9f, 0, 0, 1}}, {{-0.5f, 0, 0, 1}}, {{-0.9f, 0.5f, 0, 1}},
                                       {{-0.2f, 0, 0, 1}}, {{0.2f, 0, 0, 1}},  {{0, 0.5f, 0, 1}},
                                       {{-1, 0, 0, -1}}};
    // In pixels the first triangle spans x 5 to 25 and the second 40 to 60, which just meets a
    // rectangle starting at 60. The third has a corner with negative w, so its place on the screen
    // can't bound it and it is kept for each rectangle.
    const std::vector<std::uint32_t> indices{0, 1, 2, 3, 4, 5, 0, 1, 6};
    std::vector<std::uint32_t> kept;
    KeepTouching<Vertex>(vertices, indices, {100, 100}, {{60, 0}, {100, 100}}, kept);
    EXPECT_EQ(kept, (std::vector<std::uint32_t>{3, 4, 5, 0, 1, 6}));

    // The right half, then the left, each with its end.
    kept.clear();
    std::vector<std::size_t> ends;
    std::vector<ClipExtent> extents;
    const PixelRect halves[] = {{{60, 0}, {100, 100}}, {{0, 0}, {40, 100}}};
    KeepTouching<Vertex>(vertices, indices, {100, 100}, halves, kept, ends, extents);
    EXPECT_EQ(kept, (std::vector<std::uint32_t>{3, 4, 5, 0, 1, 6, 0, 1, 2, 3, 4, 5, 0, 1, 6}));
    // Ends count from the start of the shared index list: two triangles for the right make 6,
    // three more for the left make 15.
    EXPECT_EQ(ends, (std::vector<std::size_t>{6, 15}));
}

}  // namespace
}  // namespace host
