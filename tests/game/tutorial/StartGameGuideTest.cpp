/*
 * Plays the opening tutorial from a new game to the moment `isStart` is set, and compares what the
 * player owns afterwards. One run taps only when asked, one taps at random, and one is broken off
 * in each step and launched again. `Outcome` gathers the values that must agree between runs, and
 * `ForgetSave` before a launch makes the next run start from nothing.
 */
#include "game/tutorial/scripts/StartGameGuide.h"

#include <numeric>

#include "drive/Sight.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "game/missions/records/TaskScheduleData.h"
#include "game/tutorial/TutorialTest.h"
#include "game/workshop/cars/CarCtrl.h"
#include "game/workshop/cars/overlays/ServiceTypeUI.h"
#include "game/workshop/records/WorkerData.h"
#include "game/workshop/records/WorkshopData.h"

namespace game {
namespace {

using enum SERVICE_TYPE;

constexpr int kOpeningTaps = 15;

class OpeningTest : public TutorialTest {
protected:
    static int CurrentStep() {
        // Answers -1 when the opening is not running, which no wait for a real step can match.
        const Ref<StartGameGuide> opening = Scheduler().GetGuide<StartGameGuide>();
        return opening ? opening->Step() : -1;
    }

    static const WorkerData& Worker(SERVICE_TYPE type) { return *Data().workshopData->GetWorker(type, 0); }

    // Without this, the next `Launch` would continue from the save of the run before.
    void ForgetSave() { machine.saves->committed.clear(); }

    /// What must be the same after the opening, however it was played.
    static std::vector<std::int64_t> Outcome() {
        return {Cash(),
                static_cast<std::int64_t>(Data().Popularity()),
                Data().Diamond(),
                Data().workshopData->GetUnlockCount(WASH),
                Worker(REPAIR).skillItemLv.at(0),
                Worker(REPAIR).currentMoney,
                Worker(WASH).currentMoney};
    }

    /// Taps wherever the tutorial asks, at the first moment, and everywhere else in between.
    void TapImpatiently(const std::function<bool()>& until) {
        // The limit is in game time. An assertion returns from this function only, so a caller
        // still goes on after a stuck run, with the failure recorded.
        const double limit = Time::Elapsed() + 180;
        while (!until()) {
            ASSERT_LT(Time::Elapsed(), limit) << "stuck in step " << CurrentStep();
            // Looked up again for every press, as the highlight comes and goes between them.
            const Ref<Node> highlight = drive::FindShown("GuideButton");
            // Random points keep 1 % away from the screen's edges.
            const Vec2 anywhere =
                kScreenSize * Vec2(Random::Range(0.01f, 0.99f), Random::Range(0.01f, 0.99f));
            hand.Press(highlight ? drive::ScreenPosition(*highlight) : anywhere);
        }
    }

    std::vector<std::int64_t> PlayToTheEnd() {
        // The start must be awaited, since the launch returns before the tutorial runs.
        EXPECT_TRUE(RunUntil(&GuideMgr::IsGuiding, 1));
        TapImpatiently([] { return State().isStart; });
        return Outcome();
    }
};

TEST_F(OpeningTest, FifteenTapsServeTheFirstCarAndStartTheGame) {
    Launch();
    RecordAnalytics();
    const std::int64_t startCash = Cash();
    const int startLevel = Worker(REPAIR).skillItemLv.at(0);

    // Stops after 14 taps, while the car is still there to be inspected and the game not yet
    // started.
    Follow(kOpeningTaps - 1);
    ASSERT_FALSE(State().isStart);
    const Ref<CarCtrl> car = Scene::Current().Top().GetInChildren<CarCtrl>();
    // Held separately, so that it can still be checked when the car has gone.
    const Ref<ServiceTypeUI> strip = car->serviceTypeUI;
    EXPECT_TRUE(car->isPerfect);

    hand.Press(kScreenSize / 2.0f);
    Step();
    ASSERT_TRUE(State().isStart);
    EXPECT_LT(Time::Elapsed(), 180);
    EXPECT_LT(Data().Level(), 3);
    EXPECT_NE(Cash(), startCash);
    EXPECT_EQ(Worker(REPAIR).skillItemLv.at(0), startLevel + 1);
    EXPECT_GT(Worker(REPAIR).currentMoney, 0) << "the repair's pay stays in the pocket";
    EXPECT_EQ(Worker(WASH).currentMoney, 0);
    EXPECT_FALSE(Data().taskScheduleData->GetList().at(0)->finish);

    // Eighteen steps, 101 to 118, then 1 for the whole tutorial. With only fifteen taps, some
    // steps go on without one.
    std::vector<std::int64_t> expected(18);
    std::iota(expected.begin(), expected.end(), 101);
    expected.push_back(1);
    EXPECT_EQ(Reported(), expected);

    // The car outlives the overlay, and takes its icons with it.
    EXPECT_TRUE(RunUntil([&] { return !car; }, 60));
    Step(2);
    EXPECT_FALSE(strip);
}

TEST_F(OpeningTest, ImpatientTappingChangesNothing) {
    Launch();
    // Leaves just the last tap to `PlayToTheEnd`, so this run makes no stray taps before it.
    Follow(kOpeningTaps - 1);
    const auto patient = PlayToTheEnd();

    ForgetSave();
    Launch();
    EXPECT_EQ(PlayToTheEnd(), patient);
    // Goes on through the next tutorial as well, and then no window may have been opened by a
    // stray tap.
    TapImpatiently([] { return State().isNewTask1; });
    EXPECT_EQ(Windows().UIContent->ChildCount(), 0);
}

TEST_F(OpeningTest, ACrashInAnyStepStartsItOverWithNothingGainedOrLost) {
    Launch();
    const auto uninterrupted = PlayToTheEnd();

    ForgetSave();
    // The save is not cleared between rounds, so anything kept from an interrupted opening would
    // add up and show in the final comparison.
    for (int step = 0; step < 18; ++step) {
        SCOPED_TRACE(step);
        Launch();
        ASSERT_TRUE(RunUntil(&GuideMgr::IsGuiding, 1));
        // However far the last round came, the opening begins again at its first step.
        ASSERT_EQ(CurrentStep(), 0);
        TapImpatiently([&] { return CurrentStep() == step; });
        Away(600);
    }
    Launch();
    EXPECT_EQ(PlayToTheEnd(), uninterrupted);

    // A crash in the very frame of its end keeps all of it, and the schedule book's tutorial is still to
    // come.
    Launch();
    // No frame is run between the end of the opening and this launch, so the values must have been
    // stored when it ended.
    EXPECT_EQ(Outcome(), uninterrupted);
    EXPECT_EQ(Follow(), 2);
    EXPECT_TRUE(State().isNewTask1);
}

}  // namespace
}  // namespace game
