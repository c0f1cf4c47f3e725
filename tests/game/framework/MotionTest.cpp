/*
 * Drives cars along paths of points and checks where they stand after a given time, how fast their
 * wheels turn and when they arrive. Path and Car build the road and a car with a head and a body
 * trigger; CreateRoadPath starts a trip and Run lets time pass. Arrivals come back through Count
 * into a counter of the test. A last test checks points on a Bezier arc.
 */
#include "engine/Probe.h"
#include "game/framework/motion/BezierUtil.h"
#include "game/framework/motion/HeadCollision.h"

namespace game {
namespace {

class MotionTest : public WorldTest {
protected:
    static Ref<Node> Path(std::initializer_list<float> zs) {
        Node& path = Node::Create("path");
        for (const float z : zs) Node::Create("point", path).SetPosition({0, 0, z});
        return path;
    }

    // Along z the body trigger reaches from -2 to 2 and the head trigger from 2 to 3.5. A car
    // therefore stops 5.5 behind the middle of the one ahead: at 4.5 when that one stands at 10.
    static PathMover& Car(float z, float yaw = 0) {
        Node& car = Build(R"(<node><Body/>
            <node name="CAR"><node name="Wheel"><Animator><clip name="Wheel_Rotation"/></Animator></node></node>
            <node name="headTrigger" at="0 0 2.75"><BoxCollider isTrigger="true" size="1 1 1.5"/></node>
            <node name="bodyTrigger" tag="CarBody"><BoxCollider isTrigger="true" size="2 1 4"/></node></node>)");
        car.SetPosition({0, 0, z});
        car.SetEuler({0, yaw, 0});
        car.At("headTrigger").Add<HeadCollision>();
        PathMover& mover = car.Add<PathMover>();
        mover.Init();
        return mover;
    }

    static float Z(const PathMover& mover) { return mover.GetNode().Position().z; }
    static float Wheels(const PathMover& mover) { return mover.GetNode().At<Animator>("CAR/Wheel").speed; }
    Action Count() {
        return {kNoOwner, [this] { ++arrivals; }};
    }

    int arrivals = 0;
};

TEST_F(MotionTest, JoinedPathsAreDrivenAtTheSetSpeedWithPausesAndChanges) {
    PathMover& car = Car(0);
    car.ChangeSpeed(5);  // Before any path.
    car.CreateRoadPath({Path({0, 5, 10}), Path({10, 20, 30})}, Count());
    Run(1);
    EXPECT_NEAR(Z(car), 5, 0.01f);
    car.Pause();
    Run(1);
    car.Resume();
    car.ChangeSpeed(10);
    Run(1);
    // One second at 5, a paused second and one at 10 make 15. The point at 10, which both paths
    // contain, must cost no time.
    EXPECT_NEAR(Z(car), 15, 0.01f);
    EXPECT_EQ(Wheels(car), 10);
    Run(5);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(Wheels(car), 0);
}

TEST_F(MotionTest, ANewTripDropsTheOldOneAndAnArrivalMayStartTheNext) {
    PathMover& car = Car(0);
    const Ref<Node> road = Path({0, 10});
    car.CreateRoadPath({road}, Count());
    Run(1);
    // The car goes from 5 to 10 in one second, and the arrival sends it back along the road, so
    // after two seconds it is at 5 again, facing backwards. The first trip's arrival is never
    // counted.
    car.CreateRoadPath({Path({10})}, {kNoOwner, [&] { car.CreateRoadPath({road}, {}, true); }});
    Run(2);
    EXPECT_NEAR(Z(car), 5, 0.2f);
    EXPECT_THAT(car.GetNode().Forward(), IsNear(-kForward));
    EXPECT_EQ(Wheels(car), 5);
    EXPECT_EQ(arrivals, 0);
}

TEST_F(MotionTest, OnTheRoadACarWaitsUntilTheOneAheadIsGone) {
    PathMover& ahead = Car(10);
    PathMover& car = Car(0);
    car.CreateRoadPath({Path({0, 30})}, Count());
    Run(10);
    EXPECT_NEAR(Z(car), 4.5f, 0.2f);

    ahead.GetNode().SetActive(false);
    Run(0.1f);
    // The car does not start in the instant the road clears. The 25.5 left take 5.1 seconds at
    // speed 5, which leaves room for that delay in the 6 below.
    EXPECT_FALSE(car.IsMoving());
    Run(6);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(MotionTest, InTheWorkshopABlockedCarForcesItsWayUntilItsPathEnds) {
    Car(10);
    Car(20);
    PathMover& car = Car(0);
    car.isIn = true;
    car.CreateRoadPath({Path({0, 30})}, Count());
    Run(2.3f);
    EXPECT_FALSE(car.IsMoving());
    // The 25.5 left need 5.1 of these 5.4 seconds, so there is no time for another wait behind the
    // car at 20.
    Run(5.4f);
    EXPECT_EQ(arrivals, 1);
    EXPECT_TRUE(car.GetNode().At<BoxCollider>("headTrigger").IsEnabled());
}

TEST_F(MotionTest, CarsThatMeetHeadOnPart) {
    Car(0).CreateRoadPath({Path({0, 20})}, Count());
    Car(20, 180).CreateRoadPath({Path({20, 0})}, Count());
    // Driving 20 takes 4 seconds at speed 5; the rest is for parting. If both cars just waited for
    // the other to leave, neither would arrive.
    Run(10);
    EXPECT_EQ(arrivals, 2);
}

TEST(BezierUtilTest, AnArcLeavesOutItsStart) {
    const auto arc = BezierUtil::Bezier2Path({0, 0, 0}, {1, 1, 0}, {2, 0, 0});
    ASSERT_EQ(arc.size(), 20u);
    // The tenth of twenty points lies at t = 0.5: a quarter of each end plus half of the middle
    // point gives (1, 0.5, 0). Had the start been included, this point would be at index 10.
    EXPECT_EQ(arc[9], Vec3(1, 0.5f, 0));
    EXPECT_EQ(arc.back(), Vec3(2, 0, 0));
}

}  // namespace
}  // namespace game
