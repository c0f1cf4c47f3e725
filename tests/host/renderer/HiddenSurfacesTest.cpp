#include "host/renderer/HiddenSurfaces.h"

#include <gmock/gmock.h>

namespace host {
namespace {

struct Vertex {
    engine::Vec4 position;
};

// In a picture of 100 by 100 pixels: a corner at pixel (x, y) and depth z in clip space.
Vertex At(float x, float y, float z, float w = 1) {
    return {{(x / 50 - 1) * w, (y / 50 - 1) * w, z * w, w}};
}

TEST(NearestSolids, LeavesOutWhatTheSolidsHideWhereverItCouldDrawAndNothingElse) {
    const glm::ivec2 size{100, 100};
    const PixelRect halves[] = {{{0, 0}, {50, 100}}, {{50, 0}, {100, 100}}};
    // A wall over most of the picture, and a solid behind it.
    const std::vector<Vertex> solids{At(10, 10, 0),    At(60, 10, 0),    At(60, 60, 0),   At(10, 60, 0),
                                     At(30, 15, 0.5f), At(45, 15, 0.5f), At(45, 25, 0.5f)};
    std::vector<std::uint32_t> walls{0, 1, 2, 0, 2, 3, 4, 5, 6, 0, 1, 2, 0, 2, 3};
    std::vector<std::size_t> wallEnds{9, 15};
    NearestSolids nearest(size, halves);
    nearest.Add<Vertex>(solids, walls, wallEnds);
    nearest.LeaveOutHidden<Vertex>(solids, walls, wallEnds);
    EXPECT_EQ(walls, (std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3, 0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(wallEnds, (std::vector<std::size_t>{6, 12}));

    const std::vector<Vertex> vertices{
        At(30, 15, 0.5f),        At(45, 15, 0.5f),        At(45, 25, 0.5f),         // behind the wall
        At(30, 15, -0.5f),       At(45, 15, -0.5f),       At(45, 25, -0.5f),        // before it
        At(5, 50, 0.5f),         At(30, 50, 0.5f),        At(5, 70, 0.5f),          // out beside it in part
        At(60.6f, 60.6f, -0.5f), At(60.9f, 60.6f, -0.5f), At(60.6f, 60.9f, -0.5f),  // between centres
        At(30, 15, 0.5f, -1),    At(45, 15, 0.5f),        At(45, 25, 0.5f),         // behind the eye
        At(30, 15, 1e-6f),       At(45, 15, 1e-6f),       At(45, 25, 1e-6f),        // as near as the wall
    };
    std::vector<std::uint32_t> kept{0, 1, 2, 3, 4, 5, 6, 7, 8, 12, 13, 14, 15, 16, 17,
                                    // Touching the right half, but drawing only in the left.
                                    9, 10, 11, 0, 1, 2};
    std::vector<std::size_t> ends{15, 21};
    nearest.LeaveOutHidden<Vertex>(vertices, kept, ends);
    EXPECT_EQ(kept, (std::vector<std::uint32_t>{3, 4, 5, 6, 7, 8, 12, 13, 14, 15, 16, 17}));
    EXPECT_EQ(ends, (std::vector<std::size_t>{12, 12}));
}

TEST(NearestSolids, TakesTheCentresAlongAnEdgeThatTwoSolidsShareForDrawnByEither) {
    const glm::ivec2 size{100, 100};
    const PixelRect all[] = {{{0, 0}, {100, 100}}};
    // A square wall in two halves, whose shared edge runs through pixels' centres; the second half leans
    // back, or lies behind the first, or stands apart from it by a hair.
    const auto square = [](float far, float apart) {
        return std::vector<Vertex>{At(10, 10, 0),         At(60, 10, 0),         At(60, 60, 0),
                                   At(10 + apart, 10, 0), At(60 + apart, 60, 0), At(10 + apart, 60, far)};
    };
    // Behind the wall on both sides of the edge, at 0.5; then one at 0.9 that the leaning half hides too.
    const std::vector<Vertex> behind{At(12, 50, 0.5f), At(50, 18, 0.5f), At(50, 45, 0.5f),
                                     At(12, 50, 0.9f), At(50, 18, 0.9f), At(50, 45, 0.9f)};
    const struct {
        float far;
        float apart;
        std::vector<std::uint32_t> left;
    } cases[] = {
        {0, 0, {}},
        {0.8f, 0, {0, 1, 2}},
        {0, 1e-3f, {0, 1, 2, 3, 4, 5}},
    };
    for (const auto& [far, apart, left] : cases) {
        const std::vector<Vertex> wall = square(far, apart);
        std::vector<std::uint32_t> halves{0, 1, 2, 3, 4, 5};
        std::vector<std::size_t> halfEnds{6};
        NearestSolids nearest(size, all);
        nearest.Add<Vertex>(wall, halves, halfEnds);
        std::vector<std::uint32_t> kept{0, 1, 2, 3, 4, 5};
        std::vector<std::size_t> ends{6};
        nearest.LeaveOutHidden<Vertex>(behind, kept, ends);
        EXPECT_EQ(kept, left) << far << " " << apart;
    }
}

}  // namespace
}  // namespace host
