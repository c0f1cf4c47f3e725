/*
 * Tests when the rating window asks, and what its answer leads to. The level rule is checked on a
 * bare record; the other tests launch the game, add tasks or open the window, and look for a store
 * call among the host calls.
 */
#include "game/framework/scene/GameMgr.h"
#include "game/home/rating/EvaluationUI_UICtrl.h"
#include "game/missions/records/TaskScheduleData.h"
#include "game/support/GameTest.h"

namespace game {
namespace {

class RatingTest : public GameTest {
protected:
    // The argument is the total to reach, not the number to add. A second call starts at id 1000
    // again and overwrites its earlier entries before new ones raise the count.
    static void OpenTasks(int total) {
        TaskScheduleData& schedule = *Data().taskScheduleData;
        const auto anyTask = schedule.mDict.begin()->second;
        for (int id = 1000; schedule.GetCompleteTaskCoun() < total; ++id)
            schedule.mDict[std::to_string(id)] = anyTask;
    }

    bool HasOpenedStore() const {
        return std::ranges::any_of(machine.application->hostCalls, [](const std::string& call) {
            return call.starts_with("JumpMarketShop");
        });
    }
};

TEST_F(RatingTest, ReturnsAtEveryFifthLevel) {
    const EvaluationData shownAtEight{.levelInFirst = 8};
    // First shown at level 8, it returns at 8 + 5 = 13 and 8 + 10 = 18. Level 3 is also five away
    // but lies before the first showing.
    for (const std::uint32_t level : {3u, 8u, 12u, 14u})
        EXPECT_FALSE(shownAtEight.CanEvaluationInLevel(level));
    for (const std::uint32_t level : {13u, 18u}) EXPECT_TRUE(shownAtEight.CanEvaluationInLevel(level));
}

TEST_F(RatingTest, AsksAfterTheEleventhTaskOutsideRacesAndOnceALevel) {
    LaunchStartedGame();
    Windows().CloseAllUI();
    OpenTasks(10);
    EXPECT_FALSE(RunUntilShown("EvaluationUI", 3));
    OpenTasks(11);
    GameMgr::Instance().isRacing = true;
    EXPECT_FALSE(RunUntilShown("EvaluationUI", 3));
    GameMgr::Instance().isRacing = false;
    ASSERT_TRUE(RunUntilShown("EvaluationUI", 3));

    Tap("EvaluationUI/Content/Stars/Star3");
    Shot("rating");
    EXPECT_FALSE(IsShown("Stars/Star4/on"));
    Tap("EvaluationUI/Content/GotoBtn");
    ASSERT_TRUE(RunUntilGone("EvaluationUI"));
    // The same level does not ask twice, yet a later one still may, since three stars did not end
    // the asking.
    EXPECT_FALSE(RunUntilShown("EvaluationUI", 3));
    EXPECT_TRUE(Data().playerData->evaluationData.CanEvaluation());
    EXPECT_FALSE(HasOpenedStore());
}

TEST_F(RatingTest, GoingOnWithoutTouchingAStarEndsTheAskingForGood) {
    LaunchStartedGame();
    EvaluationUI_UICtrl::Open();
    Tap("EvaluationUI/Content/GotoBtn");
    EXPECT_TRUE(HasOpenedStore());
    // Launching again shows that the decision was saved.
    Launch();
    EXPECT_FALSE(Data().playerData->evaluationData.CanEvaluation());
}

}  // namespace
}  // namespace game
