/*
 * Gives each test a world built from fake platform parts and moves it frame by frame. Run and
 * RunUntil turn seconds into whole frames and go through Step, which sets the fake wall clock
 * forward before the world plays the frame.
 */
#include "support/WorldTest.h"

#include "engine/scene/Template.h"

namespace engine {
namespace {

constexpr std::uint64_t kSeed = 1;

int FramesIn(Seconds seconds) {
    return static_cast<int>(std::lround(seconds * kFramesPerSecond));
}

}  // namespace

WorldTest::WorldTest() {
    world.emplace(machine.Assemble(), kSeed);
}

WorldTest::~WorldTest() {
    if (world) {
        EXPECT_THAT(world->faults, ::testing::IsEmpty());
    }
}

void WorldTest::Restart() {
    EXPECT_THAT(world->faults, ::testing::IsEmpty());
    world.reset();
    machine.saves->Crash();
    machine.preferences->Crash();
    world.emplace(machine.Assemble(), kSeed);
}

void WorldTest::Step(int frames) {
    // Whole milliseconds that add up to exact seconds.
    const auto millisecondsAt = [](std::int64_t frame) { return frame * 1000 / kFramesPerSecond; };
    for (int i = 0; i < frames; ++i) {
        DateTime& now = machine.application->now;
        // The difference of two rounded totals carries the remainder along: at 30 frames a second
        // the steps are 33, 33 and 34 ms.
        now = now + TimeSpan{millisecondsAt(Time::Frame() + 1) - millisecondsAt(Time::Frame())};
        world->Step(kFrameTime);
    }
}

void WorldTest::Run(Seconds seconds) {
    Step(FramesIn(seconds));
}

bool WorldTest::RunUntil(const std::function<bool()>& holds, Seconds limit) {
    // The condition is tested before the first frame and again after the last, so a limit of zero
    // still tests it once.
    for (int frames = FramesIn(limit); !holds(); --frames) {
        if (frames == 0) return false;
        Step();
    }
    return true;
}

Node& WorldTest::Build(std::string_view xml, Ref<Node> parent) {
    return Template(Element::Parse(xml)).Instantiate(std::move(parent));
}

}  // namespace engine
