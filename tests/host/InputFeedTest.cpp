#include "host/window/InputFeed.h"

#include <SDL.h>

#include "engine/input/Input.h"
#include "support/WorldTest.h"

namespace host {
namespace {

using namespace engine;

/// A window of half the screen's height, with a bar as wide as the picture on either side.
class InputFeedTest : public WorldTest {
protected:
    // Asking for the kind of a touch device needs a video driver.
    InputFeedTest() {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_Init(SDL_INIT_VIDEO);
    }
    ~InputFeedTest() override { SDL_Quit(); }

    void Feed(const SDL_Event& event) {
        feed.Feed(event, {1125, 667});
        Step();
    }

    /// At a fraction of the window's width, half way down.
    void Finger(Uint32 type, SDL_FingerID id, float x) {
        Feed({.tfinger = {.type = type, .fingerId = id, .x = x, .y = 0.5f}});
    }

    void Button(Uint32 type, int x, int y) {
        Feed({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
    }

    InputFeed feed;
    const Input& input = Input::Current();
};

TEST_F(InputFeedTest, PressesCountOnlyWithinThePictureButMayEndAnywhere) {
    Button(SDL_MOUSEBUTTONDOWN, 100, 300);
    Finger(SDL_FINGERDOWN, 7, 0.9f);
    EXPECT_TRUE(input.Touches().empty());

    Button(SDL_MOUSEBUTTONDOWN, 375 + 50, 667 - 100);
    EXPECT_LT(glm::distance(input.MousePosition(), Vec2(100, 200)), 0.1f);
    Button(SDL_MOUSEBUTTONUP, -20, 0);
    Step();
    EXPECT_TRUE(input.MouseReleased());
}

TEST_F(InputFeedTest, TheFirstFingerIsTheMouseTheSecondPinchesAndAThirdIsIgnored) {
    Finger(SDL_FINGERDOWN, 71, 0.5f);
    EXPECT_TRUE(input.MousePressed());
    EXPECT_EQ(input.MousePosition(), kScreenSize / 2.0f);

    Finger(SDL_FINGERDOWN, 72, 0.55f);
    Finger(SDL_FINGERDOWN, 73, 0.4f);
    Finger(SDL_FINGERUP, 73, 0.4f);
    Finger(SDL_FINGERMOTION, 72, 0.65f);
    ASSERT_EQ(input.Touches().size(), 2u);
    EXPECT_NEAR(input.Touches()[1].delta.x, 225, 0.1);

    Finger(SDL_FINGERUP, 71, 0.5f);
    EXPECT_TRUE(input.MouseReleased());
    feed.Cancel();
    Step(2);
    EXPECT_TRUE(input.Touches().empty());
}

}  // namespace
}  // namespace host
