/*
 * Runs scripted tutorials on the guide layer of a started game and checks how they answer taps,
 * time and broken targets. Each test hands `Play` a list of coroutine steps, presses through
 * `hand`, lets frames pass and reads `lesson->Step()`, the zero-based place of the current step.
 * That is not the fixture's own `Step()`, which advances the game. `lesson` turns false once the
 * tutorial has gone, so a test that plays another must first add a new one.
 */
#include "game/tutorial/overlay/GuideCtrl.h"

#include "drive/Sight.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/support/GameTest.h"
#include "game/tutorial/GuideMgr.h"

namespace game {
namespace {

constexpr const char* kShortLine = "确定";
constexpr const char* kLongLine = "通过我们检测员的评估，这辆车存在<color=#FF0000>发动机异响</color>的问题。";
constexpr Vec2 kAnywhere{40, 990};  // Between two of the home screen's side keys.

/// A tutorial whose steps the test chooses.
struct Lesson : GuideCtrl {
    using GuideCtrl::Announce;
    using GuideCtrl::CommonSay;
    using GuideCtrl::Finger;
    using GuideCtrl::Play;
    using GuideCtrl::Show;
    using GuideCtrl::WomanSay;

    // Nothing here waits for a tap, so the step ends when the awaited letter does.
    Task ReadLetter() {
        SetBg("bg3", true);
        co_await SetLetter(kLongLine);
    }

    // Suspends once before throwing, so the exception comes out of a resumed coroutine on a later
    // frame and not out of the call to `Play`.
    Task Break() {
        co_await NextFrame();
        throw std::runtime_error("a step is broken");
    }
};

class GuideCtrlTest : public GameTest {
protected:
    GuideCtrlTest() {
        LaunchStartedGame();
        lesson = Windows().Guide().Add<Lesson>();
    }

    /// A button of 200 x 80 among the windows' effects, which counts its clicks.
    Node& AddButton() {
        // Half of this size, 100 x 40, is what the highlight's hole must shrink to. The listener
        // captures `this`, so the button must not be clicked after the fixture has gone.
        Node& button = Build(R"(<node name="Target" at="100 200" size="200 80"><Image/><Button/></node>)",
                             Windows().UIEffectContent);
        button.Get<Button>()->AddListener({kNoOwner, [this] { ++clicks; }});
        return button;
    }

    /// Seconds until the lesson waits for a tap on its line.
    double TimeUntilTyped() {
        // Counts from the call, so call it right after the press that starts or hurries the line.
        // A line that never finishes is recorded as a failure, and the time is still returned.
        const double start = Time::Elapsed();
        EXPECT_TRUE(RunUntilShown("NextTips"));
        return Time::Elapsed() - start;
    }

    // Empty as long as no highlight is cut out of the lesson's own image.
    std::optional<UiHole> Hole() const { return lesson->GetNode().Get<Image>()->hole; }

    Ref<Lesson> lesson;
    int clicks = 0;
};

TEST_F(GuideCtrlTest, ALineTypesAtReadingSpeedAndATapHurriesItWithoutSkippingIt) {
    // The first line only supplies the character count, the second is timed untouched and the
    // third is hurried.
    lesson->Play({}, lesson->WomanSay(kLongLine), lesson->WomanSay(kLongLine), lesson->WomanSay(kLongLine));
    ASSERT_TRUE(RunUntilShown("NextTips"));
    const auto characters = static_cast<double>(TextOf("Dialogue_BG/Text").size());

    hand.Press(kAnywhere);
    Step();
    // Typing runs at 15 characters a second. Without its colour tags the line has 25, so it takes
    // about 1.67 s.
    EXPECT_NEAR(TimeUntilTyped(), characters / 15, 0.15) << "colour tags take no time";

    hand.Press(kAnywhere);
    Step();
    // The first of these taps completes the text. The others must not end the line, so the step
    // stays at 2.
    for (int tap = 0; tap < 3; ++tap) hand.Press(kAnywhere);
    EXPECT_LT(TimeUntilTyped(), 1);
    EXPECT_EQ(lesson->Step(), 2);
}

TEST_F(GuideCtrlTest, NoTapLeavesALineInItsFirstSecond) {
    lesson->Play({}, lesson->WomanSay(kShortLine), lesson->WomanSay(kShortLine),
                 lesson->WomanSay(kShortLine));
    while (lesson->Step() == 0) hand.Press(kAnywhere);

    const double began = Time::RealElapsed();
    // Sets the device's clock back an hour. A lock measured by that clock would hold far longer
    // than a second, and the loop below would run to its limit of 5 s.
    machine.application->now = Time::Now().AddSeconds(-3600);
    while (lesson->Step() == 1 && Time::RealElapsed() < began + 5) hand.Press(kAnywhere);
    EXPECT_NEAR(Time::RealElapsed() - began, 1.05, 0.15);
}

TEST_F(GuideCtrlTest, AHighlightFramesItsWidgetAndTakesTheEarliestTapInItsPlace) {
    Node& button = AddButton();
    // Read before the lesson starts, since later presses aim at this spot while the overlay covers
    // the button.
    const Vec2 onButton = drive::ScreenPosition(button);
    lesson->Play({}, lesson->Announce(Speaker::Man, kShortLine), lesson->Show(button, Lesson::Finger::Below),
                 lesson->WomanSay(kLongLine));
    ASSERT_TRUE(RunUntil([&] { return Hole().has_value(); }));
    // The hole opens at about twice its final half width of 100 and then closes in on the button.
    EXPECT_NEAR(Hole()->halfSize.x, 200, 10);

    hand.Press(onButton);
    ASSERT_TRUE(RunUntilShown("GuideButton"));
    hand.Press(kAnywhere);
    // Neither the press during the closing in nor the one beside the button has ended the
    // highlight.
    EXPECT_EQ(lesson->Step(), 1);
    EXPECT_LT(glm::distance(Hole()->center, Vec2(100, 200)), 0.1f);
    EXPECT_LT(glm::distance(Hole()->halfSize, Vec2(100, 40)), 0.1f);

    hand.Press(onButton);
    hand.Press(onButton);
    // The first press ends the highlight, and the second falls into the first second of the next
    // line, which keeps it. The button beneath hears neither.
    EXPECT_EQ(lesson->Step(), 2);
    EXPECT_EQ(clicks, 0);
}

TEST_F(GuideCtrlTest, ALetterIgnoresTapsAndGoesOnByItself) {
    lesson->Play({}, lesson->ReadLetter(), lesson->CommonSay(Speaker::Common, kShortLine));
    ASSERT_TRUE(RunUntilShown("GuideCtrl/Letter"));
    const double began = Time::Elapsed();
    while (lesson->Step() == 0 && Time::Elapsed() < began + 30) hand.Press(kAnywhere);
    // The typing time plus a pause of 2 s: 25 characters give about 3.67 s, however often the
    // player taps.
    EXPECT_NEAR(Time::Elapsed() - began, static_cast<double>(TextOf("Letter").size()) / 15 + 2, 0.25);

    Shot("letter");
    EXPECT_TRUE(IsShown("Npc_Dialoge/Common"));
    EXPECT_FALSE(IsShown("Npc_Dialoge/Woman"));
}

TEST_F(GuideCtrlTest, AStepThatCannotGoOnNeverLeavesTheGameCovered) {
    // Three ways to lose a target: destroyed, hidden, or moved off the screen.
    const std::function<void(Node&)> mishaps[] = {
        [](Node& target) { target.Destroy(); },
        [](Node& target) { target.SetActive(false); },
        [](Node& target) {
            target.SetAnchoredPosition({0, -2000});
        },
    };
    for (const auto& mishap : mishaps) {
        Node& button = AddButton();
        lesson->Play({}, lesson->Show(button, Lesson::Finger::Above), lesson->WomanSay(kShortLine));
        mishap(button);
        // The tutorial closes itself. Had it gone on to the second step, that line would have
        // waited for a tap and `lesson` would still be there.
        ASSERT_TRUE(RunUntil([&] { return !lesson; }, 2));
        lesson = Windows().Guide().Add<Lesson>();
    }

    lesson->Play({}, lesson->Break(), lesson->WomanSay(kShortLine));
    EXPECT_TRUE(RunUntil([&] { return !lesson; }, 2));
    // The exception is reported once, and the overlay goes all the same.
    EXPECT_EQ(TakeFaults().size(), 1);
}

}  // namespace
}  // namespace game
