/*
 * Plays particle systems in a small world and checks their counts, places and stop notices after a
 * given time. Effects are built from markup and time is moved on with Run or Step, so each
 * expected number follows from the durations, rates and speeds in that markup.
 */
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

struct StopCounter : Component {
    void OnParticlesStopped() override { ++stops; }
    int stops = 0;
};

using ParticleTest = WorldTest;

TEST_F(ParticleTest, StopsOnceAfterTheLastSpeckBelowItAndCanPlayAgain) {
    Node& effect = Build(R"(<node><ParticleSystem duration="0.2" burst="3" lifetime="0.5"/>
                              <node><ParticleSystem duration="0.2" delay="0.5" burst="1" lifetime="1"/></node>
                              <node><ParticleSystem loop="true" rate="5"/></node></node>)");
    const auto& counter = effect.Add<StopCounter>();
    for (int round = 0; round < 2; ++round) {
        // The delayed speck is born at 0.5 and lives for 1, so at 1.4 it still holds the notice
        // back until 1.5. The loop below the effect does not hold it back.
        Run(1.4f);
        EXPECT_EQ(counter.stops, round);
        Run(2);
        EXPECT_EQ(counter.stops, round + 1);
        effect.Get<ParticleSystem>()->Play();
    }
}

TEST_F(ParticleTest, ALoopFollowsItsSwitchAndLeavesTheWorldsChanceAlone) {
    // Restart must bring this same number up again at the end, which fails if a speck has drawn
    // from the shared sequence.
    const int undisturbed = Random::Range(0, 1 << 30);
    Restart();
    Node& effect =
        Build(R"(<node><ParticleSystem loop="true" duration="0.25" rate="20" spread="30"/></node>)");
    ParticleSystem& system = *effect.Get<ParticleSystem>();
    system.SetTime(600);
    Run(3);
    EXPECT_NEAR(system.Specks().size(), 20, 1);

    system.emitting = false;
    Run(1.1f);
    EXPECT_EQ(system.SpeckCount(), 0);
    system.emitting = true;
    Run(0.5f);
    EXPECT_NEAR(system.SpeckCount(), 10, 1);

    effect.SetActive(false);
    EXPECT_EQ(system.SpeckCount(), 0);
    EXPECT_EQ(Random::Range(0, 1 << 30), undisturbed);
}

TEST_F(ParticleTest, SpecksFlyFromWhereTheyWereBornUnlessTheyFollow) {
    Node& effect =
        Build(R"(<node scale="2"><ParticleSystem burst="1" lifetime="5" speed="3" gravity="2"/></node>)");
    ParticleSystem& system = *effect.Get<ParticleSystem>();
    effect.SetPosition({7, 0, 0});
    Step();
    effect.SetPosition({50, 0, 0});
    Run(1);

    // In one second the speck climbs 3 - 2 / 2 = 2, doubled to 4 by the node's scale.
    EXPECT_LT(glm::distance(system.Specks().at(0).position, Vec3(7, 4, 0)), 0.01f);
    system.follow = true;
    EXPECT_NEAR(system.Specks().at(0).position.x, 50, 0.01f);
}

}  // namespace
}  // namespace engine
