/*
 * Feeds pointer and wheel events to an `Input` and checks what each `BeginFrame` shows of them.
 * Events wait between frames, and those that arrive together may be spread over several, so that a
 * press, its movement and its release can each be seen.
 */
#include "engine/input/Input.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

TEST(Input, AShakyClickWithinOneFrameIsATapOverTwo) {
    Input input;
    input.PressPointer(0, {100, 100});
    input.MovePointer(0, {103, 98});
    input.ReleasePointer(0, {104, 101});
    input.MovePointer(0, {300, 300});

    input.BeginFrame();
    EXPECT_TRUE(input.MousePressed() && input.MouseHeld() && !input.MouseReleased());
    input.BeginFrame();
    EXPECT_TRUE(input.MouseReleased() && !input.MouseHeld());
    // The pointer shook by at most 4 units on each axis, which a tap ignores: it ends where it was
    // pressed. The move to (300, 300) came after the release and still waits, so the input is not
    // settled yet.
    EXPECT_EQ(input.MousePosition(), Vec2(100, 100));
    EXPECT_FALSE(input.IsSettled());
    input.BeginFrame();
    EXPECT_EQ(input.MousePosition(), Vec2(300, 300));
    EXPECT_TRUE(input.Touches().empty() && input.IsSettled());
}

TEST(Input, AFlickShowsItsWholeMovementBeforeItEnds) {
    Input input;
    input.PressPointer(7, {100, 100});
    input.MovePointer(7, {150, 100});
    input.ReleasePointer(7, {200, 100});

    // The two moves of 50 are joined into one frame of 100, and the release gets a frame of its
    // own without movement.
    const std::pair<TouchPhase, float> frames[] = {
        {TouchPhase::Began, 0}, {TouchPhase::Moved, 100}, {TouchPhase::Ended, 0}};
    for (const auto& [phase, step] : frames) {
        input.BeginFrame();
        ASSERT_EQ(input.Touches().size(), 1u);
        EXPECT_EQ(input.Touches()[0].phase, phase);
        EXPECT_EQ(input.Touches()[0].delta.x, step);
        EXPECT_EQ(input.MouseDelta().x, step);
    }
}

TEST(Input, OnlyTheFirstFingerIsTheMouse) {
    Input input;
    input.PressPointer(1, {100, 100});
    input.BeginFrame();
    input.PressPointer(2, {400, 400});
    input.BeginFrame();
    EXPECT_EQ(input.Touches().size(), 2u);
    EXPECT_FALSE(input.MousePressed());

    input.ReleasePointer(1, {100, 100});
    input.BeginFrame();
    EXPECT_TRUE(input.MouseReleased());
    // The second finger is still down, but does not become the mouse when the first lifts; the
    // position stays where the first one left it.
    input.MovePointer(2, {500, 500});
    input.BeginFrame();
    EXPECT_FALSE(input.MouseHeld());
    EXPECT_EQ(input.MousePosition(), Vec2(100, 100));
}

TEST(Input, TheWheelIsAPinchThatEndsBeforeTheNextPress) {
    Input input;
    input.TurnWheel(2);
    input.BeginFrame();
    EXPECT_EQ(input.Wheel(), 2);
    input.PressPointer(0, {10, 10});

    std::vector<float> distances;
    // Starts with the frame already begun and runs until the pinch's two touches are gone. The
    // press queued above has to wait that long, and shows in the frame that ends the loop.
    for (; input.Touches().size() == 2; input.BeginFrame()) {
        EXPECT_FALSE(input.MouseHeld());
        if (input.Touches()[0].phase != TouchPhase::Moved) continue;
        distances.push_back(glm::distance(input.Touches()[0].position, input.Touches()[1].position));
    }
    ASSERT_EQ(distances.size(), 2u);
    // A wheel turn of 2 moves the two touches 30 units further apart, from one moving frame to the
    // next.
    EXPECT_FLOAT_EQ(distances[1] - distances[0], 30);
    EXPECT_TRUE(input.MousePressed());
}

}  // namespace
}  // namespace engine
