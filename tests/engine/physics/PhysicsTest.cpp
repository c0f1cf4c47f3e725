#include "engine/Probe.h"
#include "engine/physics/Raycast.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

using namespace ::testing;

class PhysicsTest : public ProbeTest {
protected:
    Node& car = Build(R"(<node name="car"><Body/>
        <node name="head" at="0 0 2"><BoxCollider isTrigger="true" size="1 1 2"/></node>
        <node name="body"><BoxCollider isTrigger="true" size="2 1 4"/></node></node>)");
    Node& gate = Build(
        R"(<node name="gate" at="2.2 0 2.2" layer="8"><BoxCollider isTrigger="true" size="0.5"/></node>)");
};

TEST_F(PhysicsTest, OrientedBoxesEnterAndExitOncePerPair) {
    AddProbe(car.At("head"));
    Step(2);
    EXPECT_THAT(NotedEvents(), IsEmpty());

    car.SetEuler({0, 45, 0});
    Step(2);
    EXPECT_THAT(NotedEvents(), ElementsAre("head.enter gate"));

    gate.SetPosition({2.5f, 0, 0.9f});  // Within the head's bounds along x and z, but beside it.
    Step(2);
    EXPECT_THAT(NotedEvents(), ElementsAre("head.exit gate"));

    gate.Get<BoxCollider>()->size = Vec3(2);  // Grown where it stands.
    Step(2);
    EXPECT_THAT(NotedEvents(), ElementsAre("head.enter gate"));
}

TEST_F(PhysicsTest, TheOtherSideGetsItsExitHoweverABoxGoes) {
    AddProbe(gate);
    gate.SetPosition({0, 0, -1});
    const std::function<void(Node&)> ways[] = {
        [](Node& box) { box.Get<BoxCollider>()->SetEnabled(false); },
        [](Node& box) { box.Get<BoxCollider>()->Remove(); },
        [](Node& box) { box.Parent()->SetActive(false); },
        [](Node& box) { box.Parent()->Destroy(); },
    };
    car.SetActive(false);
    for (const auto& go : ways) {
        Node& copy = car.Clone();
        copy.SetActive(true);
        Step();
        go(copy.At("body"));
        Step(2);
        EXPECT_THAT(NotedEvents(), ElementsAre("gate.enter body", "gate.exit body"));
    }
}

TEST_F(PhysicsTest, ContactsFollowBoxesThatComeGoOrChangeKind) {
    AddProbe(gate);
    gate.SetPosition({0, 0, -1});
    Step(2);
    EXPECT_THAT(NotedEvents(), ElementsAre("gate.enter body"));

    // A box that came before both goes, and one comes after them.
    car.At("head").Get<BoxCollider>()->Remove();
    Build(R"(<node name="van" at="0.3 0 -1"><Body/><BoxCollider isTrigger="true" size="1"/></node>)");
    Step(2);
    EXPECT_THAT(NotedEvents(), ElementsAre("gate.enter van"));

    BoxCollider& own = *gate.Get<BoxCollider>();
    own.isTrigger = false;
    Step(2);
    EXPECT_THAT(NotedEvents(), ElementsAre("gate.exit body", "gate.exit van"));
    own.isTrigger = true;
    Step(2);
    EXPECT_THAT(NotedEvents(), ElementsAre("gate.enter body", "gate.enter van"));
}

TEST_F(PhysicsTest, ARayThroughAScreenPointHitsTheNearestBoxOfItsLayers) {
    const Camera& camera = *Build(R"(<node at="2 20 -14" turn="50 5 0"><Camera/></node>)").Get<Camera>();
    const Vec3 screen = camera.WorldToScreen(gate.Position());
    EXPECT_THAT(camera.ScreenToWorld(screen, screen.z), IsNear(gate.Position()));

    const Ray ray = camera.ScreenRay(screen);
    car.SetPosition(ray.At(10));
    EXPECT_EQ(Raycast(ray, 100)->collider->GetNode().name, "body");
    EXPECT_EQ(Raycast(ray, 100, LayerMask(8))->collider->GetNode().name, "gate");
    EXPECT_FALSE(Raycast(ray, 5));
    car.SetLocalScale(0);
    EXPECT_EQ(Raycast(ray, 100)->collider->GetNode().name, "gate");
}

TEST_F(PhysicsTest, NobodyHearsOfAContactAfterItsEnd) {
    AddProbe(car.At("body")).inside["enter gate"] = [&] { gate.SetActive(false); };
    AddProbe(car.At("body"));
    gate.SetPosition({0, 0, -1});
    Step(2);
    EXPECT_THAT(NotedEvents(), ElementsAre("body.enter gate", "body.exit gate", "body.exit gate"));
}

}  // namespace
}  // namespace engine
