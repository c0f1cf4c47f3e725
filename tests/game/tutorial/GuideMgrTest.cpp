/*
 * Checks the queue of tutorials kept in the player's saved `guideTYPEs`. Requests and offers
 * append a kind, and the scheduler takes the last one when the workshop is showing and no window
 * is open. A started kind leaves the queue at once, and closing its tutorial lets the next one
 * begin.
 */
#include "game/data/save/SavePath.h"
#include "game/framework/dialogs/Setting_UICtrl.h"
#include "game/tutorial/TutorialTest.h"
#include "game/tutorial/scripts/NewNightGuide.h"
#include "game/tutorial/scripts/NewTaskGuides.h"

namespace game {
namespace {

using enum GUIDE_TYPE;
using testing::ElementsAre;
using testing::IsEmpty;

using GuideMgrTest = TutorialTest;

// The queue becomes task guide, night guide. The night guide is taken from the end and the task
// guide stays queued until the other closes.
TEST_F(GuideMgrTest, TheNewestRunsFirstAndEachIsOfferedOnceItCanBeShown) {
    LaunchAfterTheOpening();
    EXPECT_TRUE(GuideMgr::Request(NEW_TASK_GUIDE1));
    EXPECT_FALSE(GuideMgr::Request(NEW_TASK_GUIDE1));
    EXPECT_TRUE(GuideMgr::Offer(NEW_NIGHT_GUIDE));
    // A kind without a script, such as a retired one, is not queued.
    EXPECT_FALSE(GuideMgr::Offer(GASSTATION));
    Run(1);

    EXPECT_EQ(Windows().UIGuildContent->ChildCount(), 1);
    EXPECT_TRUE(Scheduler().GetGuide<NewNightGuide>());
    EXPECT_FALSE(Scheduler().GetGuide<NewTaskGuide1>());
    EXPECT_FALSE(Windows().CanEvaluation());
    // The running kind is no longer in the queue, yet it is refused as well.
    EXPECT_FALSE(GuideMgr::Offer(NEW_NIGHT_GUIDE));
    EXPECT_THAT(State().guideTYPEs, ElementsAre(NEW_TASK_GUIDE1));

    Scheduler().GetGuide<NewNightGuide>()->Close();
    EXPECT_TRUE(RunUntil([] { return static_cast<bool>(Scheduler().GetGuide<NewTaskGuide1>()); }, 1));
}

TEST_F(GuideMgrTest, ATutorialWaitsForTheWorkshopAndForTheLastWindow) {
    LaunchAfterTheOpening();
    Data().gameState = GameState::RACING;
    GuideMgr::Offer(NEW_NIGHT_GUIDE);
    Run(1);
    EXPECT_FALSE(GuideMgr::IsGuiding());

    Data().gameState = GameState::MAIN;
    // Asks for a start and opens a window before any frame passes, so the window is there first
    // and must hold the tutorial back.
    Scheduler().DoGuide();
    Setting_UICtrl::Open();
    Run(1);
    EXPECT_FALSE(GuideMgr::IsGuiding());

    Windows().CloseAllUI();
    // Closing the window is enough; nobody calls `DoGuide` again.
    EXPECT_TRUE(RunUntil(&GuideMgr::IsGuiding, 1));
}

// A window that opens by itself just after a tutorial started, as the offline income's may at a launch,
// holds the tutorial back until the player closes it; a patient player leaves it waiting meanwhile.
TEST_F(GuideMgrTest, ATutorialHeldBackByAWindowBeginsOnceItCloses) {
    LaunchAfterTheOpening();
    GuideMgr::Offer(NEW_NIGHT_GUIDE);
    ASSERT_TRUE(RunUntil(&GuideMgr::IsGuiding, 1));
    Setting_UICtrl::Open();
    // No taps are made while the window is open, and the tutorial survives the wait.
    EXPECT_EQ(Follow(), 0);
    EXPECT_TRUE(Scheduler().GetGuide<NewNightGuide>());

    Windows().CloseAllUI();
    // Following before this holds could again end with no taps.
    ASSERT_TRUE(RunUntil([] { return Windows().CanDoGuide(); }, 1));
    EXPECT_GT(Follow(), 0);
    EXPECT_FALSE(GuideMgr::IsGuiding());
}

TEST_F(GuideMgrTest, ASavedRetiredKindUsesUpOneRequestAndShowsNothing) {
    // The last entry, 23, is taken first and has nothing to show. What remains is 19, the value of
    // `NEW_TASK_GUIDE1`, which is not tried in the same attempt.
    Store(SavePath::PLAYER_DATA, R"({"guideData": {"guideTYPEs": [19, 23]}})");
    LaunchAfterTheOpening();
    Run(1);
    EXPECT_THAT(State().guideTYPEs, ElementsAre(NEW_TASK_GUIDE1));
    EXPECT_EQ(Windows().UIGuildContent->ChildCount(), 0);

    // A change of popularity brings about the next attempt, which empties the queue.
    Data().SetPopularity(Data().Popularity() + 1);
    EXPECT_TRUE(RunUntil(&GuideMgr::IsGuiding, 1));
    EXPECT_THAT(State().guideTYPEs, IsEmpty());
}

}  // namespace
}  // namespace game
