/*
 * Checks which contacts between trigger boxes are told, and which box a ray hits. Probes added to
 * nodes note events as "own.enter other" or "own.exit other", and NotedEvents hands over those
 * noted since it was last asked, so each expectation covers just the steps before it. The larger
 * test keeps its own set of contacts from these events and compares it with one worked out from
 * the boxes' volumes.
 */
#include <random>
#include <set>

#include "engine/Probe.h"
#include "engine/physics/Raycast.h"
#include "engine/physics/Volume.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

using namespace ::testing;

class PhysicsTest : public ProbeTest {
protected:
    // The two boxes overlap between z 1 and 2 but share one body, so they give no contact with
    // each other.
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

    // The head now reaches from 1 to 3 along the diagonal. The gate's centre lies 3.11 along it
    // and its corner reaches back 0.35 to 2.76, so they touch.
    car.SetEuler({0, 45, 0});
    Step(2);
    EXPECT_THAT(NotedEvents(), ElementsAre("head.enter gate"));

    gate.SetPosition({2.5f, 0, 0.9f});  // Within the head's bounds along x and z, but beside it.
    Step(2);
    EXPECT_THAT(NotedEvents(), ElementsAre("head.exit gate"));

    // Across the head the gate's centre is 1.13 away. Their reaches sum to 0.5 + 0.35 at the old
    // size and to 0.5 + 1.41 at the new one, so growing alone makes the contact.
    gate.Get<BoxCollider>()->size = Vec3(2);  // Grown where it stands.
    Step(2);
    EXPECT_THAT(NotedEvents(), ElementsAre("head.enter gate"));
}

TEST_F(PhysicsTest, TheOtherSideGetsItsExitHoweverABoxGoes) {
    AddProbe(gate);
    // Inside the body's box, which spans z -2 to 2, and clear of the head's, which begins at 1.
    gate.SetPosition({0, 0, -1});
    const std::function<void(Node&)> ways[] = {
        [](Node& box) { box.Get<BoxCollider>()->SetEnabled(false); },
        [](Node& box) { box.Get<BoxCollider>()->Remove(); },
        [](Node& box) { box.Parent()->SetActive(false); },
        [](Node& box) { box.Parent()->Destroy(); },
    };
    // The car serves as a pattern that stays out of the contacts; each way of going gets a copy of
    // its own.
    car.SetActive(false);
    for (const auto& go : ways) {
        Node& copy = car.Clone();
        copy.SetActive(true);
        // The contact has to begin before the box goes, or there would be no exit to tell.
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
    // The van overlaps the car's body as well, but only the gate has a probe, so that contact is
    // not noted.
    Build(R"(<node name="van" at="0.3 0 -1"><Body/><BoxCollider isTrigger="true" size="1"/></node>)");
    Step(2);
    EXPECT_THAT(NotedEvents(), ElementsAre("gate.enter van"));

    BoxCollider& own = *gate.Get<BoxCollider>();
    // Nothing moves from here on, so the exits and the new enters come from the switch alone.
    own.isTrigger = false;
    Step(2);
    EXPECT_THAT(NotedEvents(), ElementsAre("gate.exit body", "gate.exit van"));
    own.isTrigger = true;
    Step(2);
    EXPECT_THAT(NotedEvents(), ElementsAre("gate.enter body", "gate.enter van"));
}

TEST_F(PhysicsTest, BoxesOnMovingBodiesTouchWhereTheirVolumesDo) {
    // Bodies that move, turn and scale in every frame, a third of them below a holder that moves and
    // turns as well, among boxes that stand, and some that stop for a while and keep their volumes: each
    // frame's contacts are those that the volumes give.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> spread(-1, 1);
    car.SetActive(false);
    gate.SetActive(false);
    Node& holder = Node::Create("holder");
    holder.SetLocalScale({1, 1, 0.8f});
    std::vector<Node*> bodies;
    std::vector<std::pair<const BoxCollider*, const Node*>> boxes;
    // Remembers with each box the body it belongs to, or null for a post, so that the expected
    // pairs can leave out boxes of one body.
    const auto addBox = [&](Node& node, Vec3 center, Vec3 size, const Node* body) {
        BoxCollider& box = node.Add<BoxCollider>();
        box.isTrigger = true;
        box.center = center;
        box.size = size;
        AddProbe(node);
        boxes.emplace_back(&box, body);
    };
    for (int i = 0; i < 12; ++i) {
        Node& body = Node::Create(fmt::format("car{}", i), i % 3 == 0 ? Ref<Node>(holder) : Ref<Node>());
        body.Add<Body>();
        body.SetLocalPosition({spread(random) * 6, 0, spread(random) * 6});
        for (int j = 0; j < 2; ++j) {
            Node& node = Node::Create(fmt::format("car{}box{}", i, j), body);
            node.SetLocalPosition({0, 0.5f, j * 2.0f});
            addBox(node, {0, 0, j * 0.3f}, {1.5f, 1, 1.0f + j}, &body);
        }
        bodies.push_back(&body);
    }
    for (int i = 0; i < 6; ++i) {
        Node& node = Node::Create(fmt::format("post{}", i));
        node.SetLocalPosition({spread(random) * 6, 0, spread(random) * 6});
        addBox(node, Vec3(0), {1, 3, 1}, nullptr);
    }

    using Pairs = std::set<std::pair<std::string, std::string>>;
    const auto volumeOf = [](const BoxCollider& box) {
        // The pose's columns carry turn, scale and any shear from the holder, so multiplying them
        // by half the size gives the box's half axes in the world.
        const Mat4& pose = box.GetNode().WorldMatrix();
        glm::mat3 halfAxes;
        for (int i = 0; i < 3; ++i) halfAxes[i] = Vec3(pose[i]) * (box.size[i] / 2);
        return Volume(Vec3(pose * Vec4(box.center, 1)), halfAxes);
    };
    Pairs told;
    int contacts = 0;
    for (int frame = 0; frame < 120; ++frame) {
        holder.SetLocalPosition({spread(random), 0, spread(random)});
        holder.SetLocalEuler({0, frame * 3.0f, 0});
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            Node& body = *bodies[i];
            // Some stand for a while, which lets their boxes keep their volumes.
            if ((frame / 10 + i) % 4 == 0) continue;
            // Each body rests for 10 frames out of 40: body 1, for example, in frames 30 to 39 and
            // 70 to 79. One below the holder is still carried along while it rests.
            body.SetLocalPosition(body.LocalPosition() + Vec3(spread(random), 0, spread(random)) * 0.4f);
            body.SetLocalEuler({0, body.LocalEuler().y + spread(random) * 20, spread(random) * 5});
            body.SetLocalScale(1 + spread(random) * 0.3f);
        }
        Step();
        for (const std::string& event : NotedEvents()) {
            const std::size_t dot = event.find('.'), space = event.find(' ');
            const std::string own = event.substr(0, dot), other = event.substr(space + 1);
            // Both boxes have probes and may tell of the same contact, so the names are sorted to
            // make it one entry whichever side spoke.
            const std::pair pair = std::minmax(own, other);
            if (event.substr(dot + 1, space - dot - 1) == "enter") {
                told.insert(pair);
            } else {
                told.erase(pair);
            }
        }
        Pairs expected;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                const auto& [a, aBody] = boxes[i];
                const auto& [b, bBody] = boxes[j];
                // Two posts both have a null body, so they count as one group and are left out,
                // like two boxes of the same car.
                if (aBody != bBody && Touch(volumeOf(*a), volumeOf(*b)))
                    expected.insert(std::pair(std::minmax(a->GetNode().name, b->GetNode().name)));
            }
        }
        // The events tell only of changes, so the set carries over from frame to frame and one
        // lost or surplus event shows as a difference here.
        ASSERT_EQ(told, expected) << "frame " << frame;
        contacts += static_cast<int>(expected.size());
    }
    // Guards against a run in which hardly anything touched and the comparison proved little.
    EXPECT_GT(contacts, 100);
}

TEST_F(PhysicsTest, ARayThroughAScreenPointHitsTheNearestBoxOfItsLayers) {
    const Camera& camera = *Build(R"(<node at="2 20 -14" turn="50 5 0"><Camera/></node>)").Get<Camera>();
    const Vec3 screen = camera.WorldToScreen(gate.Position());
    EXPECT_THAT(camera.ScreenToWorld(screen, screen.z), IsNear(gate.Position()));

    const Ray ray = camera.ScreenRay(screen);
    // The car's box now surrounds a point 10 along the ray, well before the gate. Its corners are
    // 2.3 from its centre, so it begins beyond 7 and a ray of length 5 misses it.
    car.SetPosition(ray.At(10));
    EXPECT_EQ(Raycast(ray, 100)->collider->GetNode().name, "body");
    EXPECT_EQ(Raycast(ray, 100, LayerMask(8))->collider->GetNode().name, "gate");
    EXPECT_FALSE(Raycast(ray, 5));
    // Shrunk to nothing, the car no longer stops the ray, which goes on to the gate.
    car.SetLocalScale(0);
    EXPECT_EQ(Raycast(ray, 100)->collider->GetNode().name, "gate");
}

TEST_F(PhysicsTest, NobodyHearsOfAContactAfterItsEnd) {
    // The first probe switches the gate off while the enter is being told, so the second probe on
    // the same node is not told of it. Both still get the exit.
    AddProbe(car.At("body")).inside["enter gate"] = [&] { gate.SetActive(false); };
    AddProbe(car.At("body"));
    gate.SetPosition({0, 0, -1});
    Step(2);
    EXPECT_THAT(NotedEvents(), ElementsAre("body.enter gate", "body.exit gate", "body.exit gate"));
}

}  // namespace
}  // namespace engine
