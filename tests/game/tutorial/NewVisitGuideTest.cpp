/*
 * Plays the car show's tutorial from saves that differ in their slots and owned cars, and checks
 * which car ends up on the first stand. A test stores its save, launches, then triggers the
 * tutorial by building a slot or by a direct request, and `Follow` taps it through. Whatever the
 * save holds, the tutorial must end with no guide running.
 */
#include "game/business/carshow/CarshowCtrl.h"
#include "game/business/carshow/Carshow_OnClick.h"
#include "game/business/carshow/ShowCenterUI_UICtrl.h"
#include "game/tutorial/TutorialTest.h"
#include "game/usedcar/story/TaskData.h"

namespace game {
namespace {

using enum GUIDE_TYPE;
using testing::ElementsAreArray;

class NewVisitGuideTest : public TutorialTest {
protected:
    static CarShowData& Show() { return *Data().carShowData; }

    /// Every other tutorial seen, and the first slot next to build.
    void LaunchWith(std::string_view carIDs, std::string_view tasks) {
        // The other flags keep other tutorials out of the queue, so taps and reported ids belong
        // to this one. All three saves must be stored before the launch reads them.
        Store(SavePath::PLAYER_DATA,
              R"({"guideData": {"isStart": true, "isNewTask1": true, "isNewTask2": true,
            "isNewNight": true}})");
        Store(SavePath::CARSHOW_DATA, fmt::format(R"({{"carIDs": {}}})", carIDs));
        Store(SavePath::TASK_DATA, fmt::format(R"({{"tasks": {}}})", tasks));
        LaunchToHomeScreen();
    }
};

TEST_F(NewVisitGuideTest, TheFirstBuiltSlotWithAnOwnedCarShowsThatCarOnce) {
    LaunchWith("[-1, -2, -2, -2, -2]", R"([{"carId": 3}, {"carId": 7}])");
    RecordAnalytics();
    CarshowCtrl::Instance().OnUnlock();
    // Already set before the first tap, so the flag marks the tutorial as queued and not as
    // finished.
    EXPECT_TRUE(State().isNewVisit);
    Follow();
    // Cars 3 and 7 are owned; the first in the list goes on the stand.
    EXPECT_EQ(Show().carIDs[0], 3);
    EXPECT_FALSE(ShowCenterUI_UICtrl::Find());
    std::vector<std::int64_t> ids;
    // Eleven step ids, 1001 to 1011, and then 10 for the tutorial as a whole.
    for (int id = 1001; id <= 1011; ++id) ids.push_back(id);
    ids.push_back(10);
    EXPECT_THAT(Reported(), ElementsAreArray(ids));
    EXPECT_FALSE(GuideMgr::IsGuiding());

    // The second slot queues nothing.
    CarshowCtrl::Instance().OnUnlock();
    EXPECT_EQ(Follow(), 0);
}

TEST_F(NewVisitGuideTest, ABuildBeforeAnyCarWaitsForTheFirstCollection) {
    LaunchWith("[-1, -2, -2, -2, -2]", "[]");
    CarshowCtrl::Instance().OnUnlock();
    // Left unset, so this build does not use up the tutorial's single showing.
    EXPECT_FALSE(State().isNewVisit);
    EXPECT_EQ(Follow(), 0);
}

TEST_F(NewVisitGuideTest, ACarAlreadyOnTheStandIsLeftThere) {
    // The stand's list puts its own car first, where a tap would take it down.
    LaunchWith("[7, -1, -2, -2, -2]", R"([{"carId": 3}, {"carId": 7}])");
    // Requested directly, because the first slot is built already and building a later one queues
    // nothing.
    GuideMgr::Request(NEW_VISIT_GUIDE);
    Follow();
    EXPECT_EQ(Show().carIDs[0], 7);
    EXPECT_FALSE(ShowCenterUI_UICtrl::Find());
    EXPECT_FALSE(IsShown("ReplaceCarUI"));
    EXPECT_FALSE(GuideMgr::IsGuiding());
}

TEST_F(NewVisitGuideTest, AnEmptyListEndsTheTutorialUncovered) {
    LaunchWith("[0, -1, -2, -2, -2]", "[]");
    // With no tasks there is no car to choose, so the script must end without its usual target.
    GuideMgr::Request(NEW_VISIT_GUIDE);
    Follow();
    EXPECT_FALSE(GuideMgr::IsGuiding());
    EXPECT_EQ(Windows().UIGuildContent->ChildCount(), 0);
}

}  // namespace
}  // namespace game
