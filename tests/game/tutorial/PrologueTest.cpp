/*
 * Plays the prologue in two ways: at a reader's pace, noting who speaks each line, and with
 * constant taps during the letter. The prologue is requested on a save whose opening is already
 * done, so it is the test that starts it. Its end sets `isNewStart` and queues the opening, which
 * begins once no window is in the way.
 */
#include "game/tutorial/TutorialTest.h"
#include "game/tutorial/scripts/NewStartGuide.h"
#include "game/tutorial/scripts/StartGameGuide.h"

namespace game {
namespace {

using enum GUIDE_TYPE;

// Counted from zero: seven spoken lines, steps 0 to 6, come before the letter.
constexpr int kLetterStep = 7;
constexpr Vec2 kAnywhere{40, 900};

class PrologueTest : public TutorialTest {
protected:
    /// The portraits that show while the prologue waits for its next tap.
    static std::string Portraits() {
        // Names are joined, so two portraits at once would give "WomanMan" and match no single
        // speaker.
        std::string shown;
        for (const char* who : {"Woman", "Man", "Common", "Common2"}) {
            if (IsShown(std::string("Npc_Dialoge/") + who)) shown += who;
        }
        return shown.empty() ? "-" : shown;
    }
    // Searched afresh at each call; the result is false before the prologue opens and after it
    // closes.
    static Ref<NewStartGuide> Prologue() { return Windows().UIGuildContent->GetInChildren<NewStartGuide>(); }
};

TEST_F(PrologueTest, TellsItsStoryAndQueuesTheOpeningOnceItEnds) {
    LaunchAfterTheOpening();
    RecordAnalytics();
    ASSERT_TRUE(GuideMgr::Request(NEW_START_GUIDE));
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Prologue()); }, 2));

    // Every step but the letter ends at a tap on its line.
    constexpr std::size_t kLines = NewStartGuide::kSteps - 1;
    std::vector<std::string> speakers;
    // Twelve lines are spoken in thirteen steps. The letter passes by itself while the loop waits
    // for the next line's tip.
    while (speakers.size() < kLines) {
        ASSERT_TRUE(RunUntilShown("GuideCtrl/Npc_Dialoge/Dialogue_BG/NextTips")) << speakers.size();
        if (Prologue()->Step() == 0) Shot("prologue");
        speakers.push_back(Portraits());
        // Exactly one tap for each line; none would mean that the tutorial was not waiting.
        ASSERT_EQ(Follow(1), 1);
    }
    // The lawyer, the player and narration without a portrait; the letter has no line of its own.
    EXPECT_THAT(speakers, testing::ElementsAre("Common", "Man", "Man", "Common", "Man", "Man", "Common",
                                               "Man", "-", "Man", "-", "-"));

    // After the last line it closes once, and the opening follows.
    ASSERT_TRUE(RunUntil([] { return !Prologue(); }, 2));
    EXPECT_TRUE(State().isNewStart);
    EXPECT_THAT(State().guideTYPEs, testing::Contains(START_GAME));
    // An open window would hold back the opening that has just been queued.
    Windows().CloseAllUI();
    ASSERT_TRUE(RunUntil(
        [] { return static_cast<bool>(Windows().UIGuildContent->GetInChildren<StartGameGuide>()); }, 3));
    EXPECT_EQ(Windows().UIGuildContent->ChildCount(), 1);

    std::vector<std::int64_t> expected;
    for (int id = 101; id <= 100 + NewStartGuide::kSteps; ++id) expected.push_back(id);
    std::vector<std::int64_t> reported = Reported();
    // The opening may have reported steps of its own by now, so only the first thirteen ids, 101
    // to 113, are compared. `min` keeps a shorter list from being padded with zeros.
    reported.resize(std::min(reported.size(), expected.size()));
    EXPECT_EQ(reported, expected) << "and no report of a finished prologue";
    // Read from the stored save, to show that the flag was written and not merely set in memory.
    EXPECT_TRUE(Stored(SavePath::PLAYER_DATA).At("guideData").At("isNewStart").AsBool());
}

TEST_F(PrologueTest, TheLetterTakesNoTapAndTheStoryGoesOnTwoSecondsAfterIt) {
    LaunchAfterTheOpening();
    ASSERT_TRUE(GuideMgr::Request(NEW_START_GUIDE));
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Prologue()); }, 2));
    for (int step = 0; step < kLetterStep; ++step) {
        ASSERT_TRUE(RunUntilShown("GuideCtrl/Npc_Dialoge/Dialogue_BG/NextTips"));
        hand.Press(kAnywhere);
        // The step changes some time after the press, so wait for it before looking for the next
        // tip, or the old one could be found again.
        ASSERT_TRUE(RunUntil([step] { return Prologue()->Step() == step + 1; }, 2));
    }
    ASSERT_TRUE(RunUntilShown("GuideCtrl/Letter"));
    Shot("prologue-letter");
    const double began = Time::Elapsed();
    // The prologue is looked up before each use because it may close during a press. The limit of
    // 120 s ends a letter that never finishes.
    while (Prologue() && Prologue()->Step() == kLetterStep && Time::Elapsed() < began + 120)
        hand.Press(kAnywhere);
    // The pause alone takes 2 s, and the typing comes on top of it.
    EXPECT_GT(Time::Elapsed() - began, 2.0);
    ASSERT_TRUE(Prologue());
    EXPECT_EQ(Prologue()->Step(), kLetterStep + 1);
    EXPECT_FALSE(IsShown("GuideCtrl/Letter"));
}

}  // namespace
}  // namespace game
