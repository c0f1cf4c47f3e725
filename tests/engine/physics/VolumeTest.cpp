#include "engine/physics/Volume.h"

#include <gmock/gmock.h>

#include <limits>
#include <random>

namespace engine {
namespace {

using namespace ::testing;
using Pairs = std::vector<std::pair<std::size_t, std::size_t>>;

Volume Box(Vec3 center, Vec3 size, float yaw = 0) {
    const Quat turn = FromEuler({0, yaw, 0});
    glm::mat3 halfAxes;
    for (int i = 0; i < 3; ++i) halfAxes[i] = turn * (Vec3(i == 0, i == 1, i == 2) * size[i] / 2.0f);
    return {center, halfAxes};
}

/// What comparing every pair finds.
Pairs AllPairs(const std::vector<Volume>& volumes, const std::vector<const void*>& groups) {
    Pairs pairs;
    for (std::size_t i = 0; i < volumes.size(); ++i) {
        for (std::size_t j = i + 1; j < volumes.size(); ++j) {
            if (groups[i] != groups[j] && Touch(volumes[i], volumes[j])) pairs.emplace_back(i, j);
        }
    }
    return pairs;
}

/// Whether no axis separates them, with both reaches along each axis summed as they are.
bool TouchAlongEveryAxis(const Volume& a, const Volume& b) {
    const Vec3 offset = b.center - a.center;
    if (std::abs(offset.x) > a.reach.x + b.reach.x || std::abs(offset.z) > a.reach.z + b.reach.z)
        return false;
    const auto separates = [&](Vec3 edge, Vec3 otherEdge) {
        const Vec3 normal = glm::cross(edge, otherEdge);
        if (glm::dot(normal, normal) < 1e-9f) return false;
        return std::abs(glm::dot(offset, normal)) > a.ReachAlong(normal) + b.ReachAlong(normal);
    };
    return !AnyAxisSeparates(a, b, separates);
}

TEST(VolumeTest, BoxesTouchAsEveryAxisWithBothReachesSays) {
    // Near each other's faces and edges, one inside the other, flattened, tilted and not finite: the test
    // may leave a reach out only where it cannot change the answer.
    std::mt19937 random(11);
    std::uniform_real_distribution<float> place(-3, 3), size(0, 4), angle(0, 360);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const auto box = [&](int kind, bool odd) {
        const Quat turn = FromEuler({kind % 3 == 0 ? angle(random) : 0, angle(random), 0});
        Vec3 extent(size(random), size(random), size(random));
        if (kind % 7 == 0) extent[random() % 3] = 0;
        if (kind % 11 == 0) extent *= 20;
        glm::mat3 halfAxes;
        for (int i = 0; i < 3; ++i) halfAxes[i] = turn * (Vec3(i == 0, i == 1, i == 2) * extent[i] / 2.0f);
        if (kind % 13 == 0) halfAxes[1] += halfAxes[0] * 0.5f;  // Sheared by a holder's scale.
        Vec3 center(place(random), place(random) / 4, place(random));
        if (odd && kind % 5 == 0) center.y = nan;
        if (odd && kind % 5 == 1) halfAxes[1].z = inf;
        return Volume(center, halfAxes);
    };
    int touching = 0;
    for (int round = 0; round < 4000; ++round) {
        const Volume a = box(round, round % 89 == 0), b = box(round / 2 + 1, round % 97 == 0);
        const bool expected = TouchAlongEveryAxis(a, b);
        ASSERT_EQ(Touch(a, b), expected) << "round " << round;
        ASSERT_EQ(Touch(b, a), TouchAlongEveryAxis(b, a)) << "round " << round;
        touching += expected;
    }
    EXPECT_GT(touching, 400);
    EXPECT_LT(touching, 3600);
}

TEST(VolumeTest, TheSweepFindsThePairsThatTouchInTheOrderOfAllPairs) {
    const int car = 0, van = 0;
    const void* const none = nullptr;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        std::vector<Volume> volumes;
        std::vector<const void*> groups;
        Pairs expected;
    };
    const Case cases[] = {
        // Listed against the order along x, and meeting at a face: each pair in the order of the list.
        {{Box({4, 0, 0}, Vec3(2)), Box({2, 0, 0}, Vec3(2)), Box({0, 0, 0}, Vec3(2))},
         {&car, &van, none},
         {{0, 1}, {1, 2}}},
        // Static boxes never touch each other, nor the boxes of one body.
        {{Box({0, 0, 0}, Vec3(2)), Box({0.5f, 0, 0}, Vec3(2)), Box({0, 0, 0.5f}, Vec3(1))},
         {none, none, &car},
         {{0, 2}, {1, 2}}},
        {{Box({0, 0, 0}, Vec3(2)), Box({0.5f, 0, 0}, Vec3(2))}, {&car, &car}, {}},
        // Overlapping along x, apart along z; within each other's bounds but beside a turned box.
        {{Box({0, 0, 0}, Vec3(2)), Box({0, 0, 5}, Vec3(2)), Box({2.5f, 0, 0.9f}, Vec3(0.5f))},
         {none, &car, &van},
         {}},
        {{Box({0, 0, 0}, {1, 1, 4}, 45), Box({1.2f, 0, 1.2f}, Vec3(0.5f))}, {none, &car}, {{0, 1}}},
        // A box scaled to nothing still touches what holds it; one that is not finite is still asked.
        {{Box({0, 0, 0}, Vec3(0)), Box({0, 0, 0}, Vec3(1)), Box({nan, 0, 0}, Vec3(1))},
         {&car, none, &van},
         AllPairs({Box({0, 0, 0}, Vec3(0)), Box({0, 0, 0}, Vec3(1)), Box({nan, 0, 0}, Vec3(1))},
                  {&car, none, &van})},
        {{}, {}, {}},
    };
    PairFinder finder;
    for (const Case& test : cases) {
        EXPECT_EQ(finder.Find(test.volumes, test.groups), test.expected);
        EXPECT_EQ(finder.Find(test.volumes, test.groups), AllPairs(test.volumes, test.groups));
    }
}

TEST(VolumeTest, CrowdsGiveTheSamePairsAsComparingAll) {
    std::mt19937 random(5);
    std::uniform_real_distribution<float> place(-20, 20), size(0, 4), yaw(0, 360);
    const int groups[4] = {};
    // One finder for all, as from frame to frame: the crowd moves a little, or is another crowd.
    PairFinder finder;
    std::vector<Volume> volumes;
    std::vector<const void*> owners;
    for (int crowd = 0; crowd < 50; ++crowd) {
        if (crowd % 10 == 0) {
            volumes.clear();
            owners.clear();
            for (int i = 0; i < 60 + crowd / 10; ++i) {
                volumes.push_back(
                    Box({place(random), 0, place(random) / 4}, {size(random), 1, size(random)}, yaw(random)));
                owners.push_back(i % 5 == 0 ? nullptr : &groups[random() % 4]);
            }
        }
        for (Volume& volume : volumes) volume.center.x += place(random) / 20;
        EXPECT_EQ(finder.Find(volumes, owners), AllPairs(volumes, owners));
    }
}

}  // namespace
}  // namespace engine
