/*
 * Feeds simulated pointers and wheel turns to the touch and mouse sources and compares what they
 * report. The callbacks append to one string in the order of their calls, so a single comparison
 * covers the kind, the amount and the sequence.
 */
#include <fmt/format.h>

#include "engine/input/Input.h"
#include "game/framework/input/MouseController.h"
#include "game/framework/input/TouchController.h"
#include "game/support/DataTest.h"

namespace game {
namespace {

class InputSourcesTest : public DataTest {
protected:
    template <class Source>
    Source& Listen() {
        auto& source = Node::Create("Source").Add<Source>();
        source.Init(
            {.begin = {kNoOwner, [this] { heard += "begin "; }},
             .move = {kNoOwner, [this](Vec2 step) { heard += fmt::format("{},{} ", step.x, step.y); }},
             .scale = {kNoOwner, [this](float step) { heard += fmt::format("x{} ", step); }},
             .end = {kNoOwner, [this] { heard += "end "; }}});
        return source;
    }
    /// Plays what was fed in, and answers what the source has reported since the last time.
    std::string Heard() {
        // Input may spread what was fed in over several frames, so it steps until none is waiting,
        // and at least once. The exchange empties the string for the next question.
        do {
            Step();
        } while (!Input::Current().IsSettled());
        return std::exchange(heard, {});
    }

    std::string heard;
};

TEST_F(InputSourcesTest, OneFingerDragsAndTwoPinch) {
    const TouchController& source = Listen<TouchController>();
    Input& input = Input::Current();
    input.PressPointer(0, {100, 100});
    input.MovePointer(0, {200, 100});
    // 100 pixels are reported as 2, so one unit of a touch drag is 50 pixels.
    EXPECT_EQ(Heard(), "begin 2,0 ");
    EXPECT_EQ(Heard(), "") << "a finger at rest";

    input.PressPointer(1, {380, 100});
    input.MovePointer(1, {400, 100});
    // The first pinch frame sets the starting distance of 200 pixels and reports 0. At 450 the
    // fingers are 250 apart, and the 50 gained give 1.
    EXPECT_EQ(Heard(), "x0 ");
    input.MovePointer(1, {450, 100});
    EXPECT_EQ(Heard(), "x1 ");
    EXPECT_TRUE(source.isScele);

    input.ReleasePointer(1, {450, 100});
    // Lifting one of two fingers ends the pinch without a report. The end comes with the last
    // finger.
    EXPECT_EQ(Heard(), "");
    EXPECT_FALSE(source.isScele);
    input.ReleasePointer(0, {200, 100});
    EXPECT_EQ(Heard(), "end ");
}

TEST_F(InputSourcesTest, TheMouseReportsItsButtonAndItsWheel) {
    const MouseController& source = Listen<MouseController>();
    Input& input = Input::Current();
    input.MovePointer(0, {100, 100});
    EXPECT_EQ(Heard(), "") << "the button is up";

    input.PressPointer(0, {100, 100});
    input.ReleasePointer(0, {130, 80});
    // Unlike touch, the mouse reports plain pixels, from 100,100 to 130,80.
    EXPECT_EQ(Heard(), "begin 0,0 30,-20 end ");

    input.TurnWheel(-2);
    // Each notch counts 3, and isScele is not left set afterwards.
    EXPECT_EQ(Heard(), "x-6 ");
    EXPECT_FALSE(source.isScele);
}

}  // namespace
}  // namespace game
