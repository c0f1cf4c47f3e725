#include <gmock/gmock.h>

#include <random>

#include "engine/math/Math.h"

namespace engine {
namespace {

// A look along a direction faces it, keeps the right hand level and rolls nothing, whichever way it
// points: ahead, behind, sideways, slanted, and straight up or down.
TEST(LookRotationTest, FacesTheDirectionWithTheRightHandLevel) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> part(-1, 1);
    std::vector<Vec3> directions{{0, 0, 1},       {0, 0, -1},    {-0.0f, 0, -1}, {1, 0, 0},
                                 {-1, 0, 0},      {0, 1, 0},     {0, -1, 0},     {1e-4f, 0, -1},
                                 {-1e-4f, 0, -1}, {3, -4, 0.5f}, {0, 2, -5},     {0.3f, 0, 0.2f}};
    for (int i = 0; i < 200; ++i) directions.push_back({part(random), part(random), part(random)});
    for (const Vec3 direction : directions) {
        if (glm::length(direction) < 1e-3f) continue;
        SCOPED_TRACE(testing::PrintToString(std::vector<float>{direction.x, direction.y, direction.z}));
        const Quat rotation = LookRotation(direction);
        EXPECT_NEAR(glm::length(rotation), 1, 1e-5f);
        const Vec3 facing = rotation * kForward, ahead = glm::normalize(direction);
        for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(facing[axis], ahead[axis], 1e-5f);
        EXPECT_NEAR((rotation * kRight).y, 0, 1e-5f);
        EXPECT_GE((rotation * kUp).y, -1e-5f);
    }
    EXPECT_EQ(LookRotation(Vec3(0)), kNoRotation);
}

}  // namespace
}  // namespace engine
