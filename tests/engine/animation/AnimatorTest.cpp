#include "engine/animation/Animator.h"

#include <fmt/format.h>

#include "engine/Probe.h"
#include "engine/animation/AnimationSet.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

using namespace ::testing;

class AnimatorTest : public ProbeTest {
protected:
    Node& lift = Build(R"(<node name="lift">
        <node name="deck" at="0 1 0"/>
        <node name="lamp" active="false"/>
        <Animator defaultState="Down">
          <clip name="Down"/>
          <clip name="Up" length="1">
            <move path="deck" keys="0: 0 0 0; 1: 0 2 0"/>
            <switch path="lamp" keys="0: false; 0.5: true"/>
          </clip>
          <clip name="Shake" length="0.1" loop="true"><event at="0.08" name="b"/><event at="0" name="a"/></clip>
          <transition from="Down" to="Up" when="UP == 1"/>
          <transition from="Up" to="Down" when="UP == 0" fade="1"/>
        </Animator></node>)");
    Animator& animator = *lift.Get<Animator>();
    Node& deck = lift.At("deck");
    Node& lamp = lift.At("lamp");
};

TEST_F(AnimatorTest, AClipHoldsItsEndPoseAndLeavingItRestoresTheTemplate) {
    animator.SetBool("UP", true);
    Run(3);
    EXPECT_EQ(deck.LocalPosition().y, 3);
    EXPECT_TRUE(lamp.IsActive());

    animator.SetBool("UP", false);
    Run(0.5f);
    EXPECT_NEAR(deck.LocalPosition().y, 2, 0.01f);
    EXPECT_FALSE(lamp.IsActive());
}

TEST_F(AnimatorTest, SpeedZeroFreezesUnknownStatesAreIgnoredAndActivationStartsOver) {
    animator.SetBool("UP", true);
    Run(0.5f);
    animator.speed = 0;
    animator.Play("Sideways");
    Run(1);
    EXPECT_NEAR(deck.LocalPosition().y, 2, 0.01f);

    lift.SetActive(false);
    lift.SetActive(true);
    EXPECT_EQ(animator.CurrentState(), "Down");
}

TEST_F(AnimatorTest, NumbersChooseStatesWhoseClipsTurnAndScale) {
    Node& wheel = Build(R"(<node><node name="hub"/>
        <Animator defaultState="Still">
          <clip name="Still"/>
          <clip name="Spin" length="1">
            <turn path="hub" keys="0: 0 0 0; 1: 0 90 0"/><scale path="hub" keys="0: 1 1 1; 1: 2 2 2"/>
          </clip>
          <clip name="Stop" length="1"/>
          <transition from="Still" to="Spin" when="GEAR == 2"/>
          <transition from="Spin" to="Stop" when="BRAKE > 0.5"/>
        </Animator></node>)");
    Animator& spinner = *wheel.Get<Animator>();
    EXPECT_THAT(spinner.ClipNames(), ElementsAre("Still", "Spin", "Stop"));
    spinner.SetInt("GEAR", 1);
    Run(0.5f);
    EXPECT_EQ(spinner.CurrentState(), "Still");
    spinner.SetInt("GEAR", 2);
    Run(2);
    EXPECT_THAT(wheel.At("hub").LocalEuler(), IsNear(Vec3(0, 90, 0)));
    EXPECT_THAT(wheel.At("hub").LocalScale(), IsNear(Vec3(2)));
    spinner.SetFloat("BRAKE", 0.7f);
    Step(2);
    EXPECT_EQ(spinner.CurrentState(), "Stop");
}

TEST_F(AnimatorTest, TracksWithTheSameKeysAndCopiesAtOtherTimesEachPoseTheirOwnParts) {
    // Front and rear share their keys, the spare turns from a rest of its own, and the copy plays at
    // half the speed: each part shows its own turn.
    Node& axle = Build(R"(<node><node name="front"/><node name="rear"/><node name="spare" turn="0 90 0"/>
        <Animator defaultState="Roll">
          <clip name="Roll" length="1" loop="true">
            <turn path="front" keys="0: 0 0 0; 1: 360 0 0"/><turn path="rear" keys="0: 0 0 0; 1: 360 0 0"/>
            <turn path="spare" keys="0: 0 0 0; 1: 360 0 0"/>
          </clip>
        </Animator></node>)");
    Node& copy = axle.Clone();
    copy.Get<Animator>()->speed = 0.5f;
    Run(0.25f);
    const auto angle = [](const Node& part) { return glm::degrees(glm::angle(part.LocalRotation())); };
    const auto alike = [](Quat a, Quat b) { return std::abs(glm::dot(a, b)) > 1 - 1e-5f; };
    EXPECT_GT(angle(axle.At("front")), 60);
    EXPECT_NEAR(angle(copy.At("front")), angle(axle.At("front")) / 2, 0.1f);
    for (const Node* holder : {&axle, &copy}) {
        const Quat front = holder->At("front").LocalRotation();
        EXPECT_TRUE(alike(holder->At("rear").LocalRotation(), front));
        EXPECT_TRUE(alike(holder->At("spare").LocalRotation(), FromEuler({0, 90, 0}) * front));
    }
}

TEST_F(AnimatorTest, ATurnBetweenKeysIsTheRotationOfItsAnglesToTheBit) {
    // Turns about one axis take a shorter way than those about several: both give what the angles give.
    // The joints that swing in step, from keys at the same times, are asked for one after the other.
    Node& holder = Build(R"(<node><node name="rested" turn="0 30 0"/><node name="plain"/></node>)");
    AnimationSet set;
    set.Read(Element::Parse(R"(<Animator><clip name="Turn" length="2">
        <turn path="plain" keys="0: 0 0 0; 1 InOutSine: 250 0 0; 2: 250 0 0"/>
        <turn path="plain" keys="0: 40 0 0; 1 InOutSine: -40 0 0; 2 InSine: 40 0 0"/>
        <turn path="plain" keys="0: 0 -40 0; 2 OutBack: 0 80 0"/>
        <turn path="rested" keys="0: 0 0 10; 2: 0 0 -170"/>
        <turn path="rested" keys="0: -20 0 0; 1 InOutSine: 20 0 0; 2 InOutSine: -20 0 0"/>
        <turn path="rested" keys="0: 5 0 10; 2 InQuad: 0 90 -170"/>
      </clip></Animator>)"),
             holder);
    const auto& tracks = set.clips[0].tracks;
    std::vector<std::size_t> cursors(tracks.size(), 0);
    for (const Seconds time : {0.0f, 0.37f, 0.5f, 1.0f, 1.3f, 0.2f, 1.99f}) {
        for (std::size_t i = 0; i < tracks.size(); ++i) {
            const AnimationSet::Track& track = tracks[i];
            std::size_t& cursor = cursors[i];
            const AnimationSet::Key& after =
                *std::ranges::upper_bound(track.keys, time, {}, &AnimationSet::Key::time);
            const AnimationSet::Key& before = (&after)[-1];
            const Vec3 angles =
                glm::mix(before.value, after.value,
                         Evaluate(after.ease, (time - before.time) / (after.time - before.time)));
            const Quat rest = set.channels[track.channel].restRotation;
            const AnimationSet::Sample& sample = track.At(time, cursor);
            EXPECT_EQ(sample.value, angles) << time;
            EXPECT_EQ(sample.turn, rest == kNoRotation ? FromEuler(angles) : rest * FromEuler(angles))
                << time;
        }
    }
}

TEST_F(AnimatorTest, ALoopThatHoldsOnePoseSettlesAndIsLeftFromThatPose) {
    Node& arm = Build(R"(<node><node name="tip"/>
        <Animator defaultState="Hold">
          <clip name="Hold" length="1" loop="true"><move path="tip" keys="0: 0 1 0; 0.5: 0 1 0"/></clip>
          <clip name="Rest" length="1"/>
          <transition from="Hold" to="Rest" when="REST == 1" fade="1"/>
        </Animator></node>)");
    Node& tip = arm.At("tip");
    Run(0.5f);
    EXPECT_EQ(tip.LocalPosition().y, 1);
    tip.SetLocalPosition({0, 5, 0});  // Settled, it writes nothing more.
    Run(2);
    EXPECT_EQ(tip.LocalPosition().y, 5);

    arm.Get<Animator>()->SetBool("REST", true);
    Run(0.5f);
    EXPECT_NEAR(tip.LocalPosition().y, 0.5f, 0.05f);
}

TEST_F(AnimatorTest, OneThatIsNotDrawnPosesWhatTheGameSeesAndCatchesUpOnceDrawn) {
    Build(R"(<node><Camera/></node>)");  // Looking along +z.
    const auto swinger = [&](float z) -> Node& {
        return Build(fmt::format(R"(<node at="0 0 {}"><node name="arm"><BoxCollider/></node>
            <node name="lamp" active="false"/>
            <Animator defaultState="Swing">
              <clip name="Swing" length="1" loop="true">
                <move path="arm" keys="0: 0 0 0; 1: 0 2 0"/>
                <switch path="lamp" keys="0: false; 0.2: true"/>
                <turn keys="0: 0 0 0; 1: 0 90 0"/>
              </clip>
              <clip name="Rise" length="0.25"><move path="arm" keys="0: 0 0 0; 0.25: 0 3 0"/></clip>
            </Animator></node>)",
                                 z));
    };
    Node& seen = swinger(20);
    Node& behind = swinger(-20);
    Node& risen = swinger(-30);
    Step();  // Its first pose, which is always shown.
    const Vec3 first = behind.At("arm").LocalPosition();
    risen.Get<Animator>()->Play("Rise");
    Run(0.5f);
    EXPECT_EQ(risen.At("arm").LocalPosition().y, 3);  // A clip that ends leaves its end pose.
    EXPECT_GT(seen.At("arm").LocalPosition().y, 0.5f);
    EXPECT_EQ(behind.At("arm").LocalPosition(), first);
    EXPECT_TRUE(behind.At("lamp").IsActive());
    EXPECT_EQ(behind.LocalRotation(), seen.LocalRotation());

    behind.SetLocalPosition({0, 0, 21});
    Step(8);  // It is looked at again within so many frames.
    EXPECT_EQ(behind.At("arm").LocalPosition(), seen.At("arm").LocalPosition());
}

// A figure shows one of its looks, and a clip drives the parts of every look: those of a hidden look are
// posed when it shows, in time for the frame that draws it, whenever in the frame it is shown.
TEST_F(AnimatorTest, APartThatShowsIsPosedInTheFrameThatShowsIt) {
    Node& figure = Build(R"(<node>
        <node name="seen"><node name="leg"/></node>
        <node name="plain" active="false"><node name="leg"/></node>
        <node name="smart" active="false"><node name="leg"/></node>
        <Animator defaultState="Walk">
          <clip name="Walk" length="1" loop="true">
            <turn path="seen/leg" keys="0: 0 0 0; 0.5 InOutSine: 40 0 0; 1 InOutSine: 0 0 0"/>
            <turn path="plain/leg" keys="0: 0 0 0; 0.5 InOutSine: 40 0 0; 1 InOutSine: 0 0 0"/>
            <turn path="smart/leg" keys="0: 0 0 0; 0.5 InOutSine: 40 0 0; 1 InOutSine: 0 0 0"/>
            <event at="0.7" name="dress"/>
          </clip>
        </Animator></node>)");
    const auto legOf = [&](std::string_view look) {
        return figure.At(std::string(look) + "/leg").LocalRotation();
    };
    // Shown by the clip's own event, once the clip has posed this frame.
    AddProbe(figure).inside["dress"] = [&] { figure.At("smart").SetActive(true); };
    Run(0.3f);
    figure.At("plain").SetActive(true);  // Shown between frames.
    Step();
    EXPECT_EQ(legOf("plain"), legOf("seen"));
    EXPECT_NE(legOf("plain"), kNoRotation);
    ASSERT_TRUE(RunUntil([&] { return figure.At("smart").IsActive(); }, 1));
    EXPECT_EQ(legOf("smart"), legOf("seen"));
    EXPECT_NE(legOf("smart"), kNoRotation);
    Step(3);
    EXPECT_EQ(legOf("smart"), legOf("seen"));

    // One that is stopped while a part waits to show, and goes on, still poses it once it shows.
    figure.At("plain").SetActive(false);
    Step(2);
    Animator& walker = *figure.Get<Animator>();
    walker.SetEnabled(false);
    Step();
    walker.SetEnabled(true);
    Step(4);
    figure.At("plain").SetActive(true);
    Step();
    EXPECT_EQ(legOf("plain"), legOf("seen"));
}

TEST_F(AnimatorTest, OneThatRestsAndIsWokenPlaysInItsOwnTurnOfTheFrame) {
    // Both lifts rest in "Down". A third, between them in the order in which they started, wakes both:
    // the one behind it in the frame takes its transition in the same frame, the one before it in the next.
    const auto addLift = [&](const char* name) -> Animator& {
        return *Build(fmt::format(R"(<node name="{}"><node name="deck"/>
            <Animator defaultState="Down">
              <clip name="Down"/><clip name="Up" length="1"><move path="deck" keys="0: 0 0 0; 1: 0 2 0"/></clip>
              <transition from="Down" to="Up" when="UP == 1"/>
            </Animator></node>)",
                                  name))
                    .Get<Animator>();
    };
    Animator& before = addLift("before");
    Node& caller = Build(R"(<node name="caller">
        <Animator defaultState="Call"><clip name="Call" length="1"><event at="0.5" name="call"/></clip></Animator>
        </node>)");
    Animator& behind = addLift("behind");
    Step(3);  // Both have settled.
    bool called = false;
    AddProbe(caller).inside["call"] = [&] {
        called = true;
        before.SetBool("UP", true);
        behind.SetBool("UP", true);
    };
    ASSERT_TRUE(RunUntil([&] { return called; }, 1));
    EXPECT_EQ(before.CurrentState(), "Down");
    EXPECT_EQ(behind.CurrentState(), "Up");
    Step();
    EXPECT_EQ(before.CurrentState(), "Up");
}

TEST_F(AnimatorTest, EventsFireOnceEachInOrderUntilOneChangesTheState) {
    Probe& probe = AddProbe(lift);
    animator.Play("Shake");
    world->Step(0.25f);
    EXPECT_THAT(NotedEvents(), ElementsAre("lift.a", "lift.b", "lift.a", "lift.b", "lift.a"));

    probe.inside["b"] = [&] { lift.SetActive(false); };
    world->Step(0.25f);
    EXPECT_THAT(NotedEvents(), ElementsAre("lift.b"));
}

}  // namespace
}  // namespace engine
