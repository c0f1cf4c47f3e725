#include <gmock/gmock.h>

#include "engine/math/Math.h"

namespace engine {
namespace {

// The least turn between two rotations about z, whichever way round and however many turns apart, and
// exact near zero, where the wheel of a prize decides that it has arrived.
TEST(AngleTest, IsTheLeastTurnBetweenTwoRotations) {
    struct Case {
        float from, to, angle;
    };
    for (const Case turn : {Case{0, 0, 0},
                            {0, 90, 90},
                            {90, 0, 90},
                            {-30, 330, 0},
                            {10, 350, 20},
                            {-170, 170, 20},
                            {0, 180, 180},
                            {-30, 270, 60},
                            {0, 0.5f, 0.5f},
                            {720, 2.9f, 2.9f},
                            {45, 45.01f, 0.01f}}) {
        SCOPED_TRACE(testing::Message() << turn.from << " to " << turn.to);
        const Quat from = FromEuler({0, 0, turn.from}), to = FromEuler({0, 0, turn.to});
        EXPECT_NEAR(Angle(from, to), turn.angle, 2e-3f);
        EXPECT_NEAR(Angle(to, from), turn.angle, 2e-3f);
        // A quaternion and its negative are one rotation.
        EXPECT_NEAR(Angle(from, -to), turn.angle, 2e-3f);
    }
    EXPECT_NEAR(Angle(FromEuler({0, 90, 0}), FromEuler({0, 0, 90})), 120, 1e-3f);
}

}  // namespace
}  // namespace engine
