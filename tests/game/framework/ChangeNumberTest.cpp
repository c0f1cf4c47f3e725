/*
 * Runs a number counter on a text label through world time and reads the label in between and at
 * the end. The fixture's done action counts finished runs in ends, which shows which changes
 * reported an end and which were stopped.
 */
#include "game/framework/widgets/ChangeNumber.h"

#include "support/WorldTest.h"

namespace game {
namespace {

class ChangeNumberTest : public WorldTest {
protected:
    // Declared before label and counter, because members are initialised in this order and both
    // are added to it.
    Node& node = Node::Create("counter");
    Text& label = node.Add<Text>();
    ChangeNumber& counter = node.Add<ChangeNumber>();
    int ends = 0;
    Action done{kNoOwner, [this] { ++ends; }};
};

TEST_F(ChangeNumberTest, EachCurveIsCutTowardItsStart) {
    // A quarter of the way from 10 to 0 is 7.5, shown as 8. From -12 to 148 the second has gone 10
    // of 160, and the third, starting at 148 as its text is no number, has gone 38 of 100.
    const struct {
        ChangeType type;
        const char* shown;
        int target;
        const char* atAQuarter;
    } cases[] = {{ChangeType::Linear, "10", 0, "8"},
                 {ChangeType::Easein, "-12", 148, "-2"},
                 {ChangeType::Easeout, "abc", 248, "186"}};  // From where the run before ended.
    for (const auto& run : cases) {
        counter.changeType = run.type;
        label.text = run.shown;
        counter.ChangeTo(label, run.target, 1, done);
        world->Step(0.25f);
        EXPECT_EQ(label.text, run.atAQuarter);
        Run(1);
        EXPECT_EQ(label.text, std::to_string(run.target));
    }
    EXPECT_EQ(ends, 3);
}

TEST_F(ChangeNumberTest, ACountdownShowsMinutesOfTheHourAndAStoppedOneNeverEnds) {
    counter.InitToTime();
    counter.ChangeToTime(3725, 0, 3725, done);
    EXPECT_EQ(label.text, "02:05");
    Run(10.5f);
    counter.StopChange();
    Run(2);
    // 3714.5 seconds are left, cut toward the start to 3715, which is 1:01:55 without its hour.
    EXPECT_EQ(label.text, "01:55");

    counter.ChangeToTime(5, 0, 0, done);
    Step();
    EXPECT_EQ(label.text, "00:00");
    EXPECT_EQ(ends, 1);
}

TEST_F(ChangeNumberTest, TheNeedleStepsUpAndDownInTurn) {
    counter.ChangeTo(label, 200, 200, 0);
    Step();
    counter.MaxSpeed();
    for (const int direction : {1, -1, 1, -1}) {
        const int before = counter.currTime;
        world->Step(0.25f);
        world->Step(0.25f);
        EXPECT_THAT((counter.currTime - before) * direction, testing::AnyOf(1, 2));
    }
}

}  // namespace
}  // namespace game
