/*
 * Drives the handbook windows in a launched game through taps and node lookups, checking the
 * texts, images and fireworks they show. Each Open call builds on the state left by the steps
 * before it, so the order within a test matters.
 */
#include "game/missions/handbook/HandbookInfo_UICtrl.h"
#include "game/missions/handbook/HandbookUnLookInfo_UICtrl.h"
#include "game/missions/records/AchieveMentData.h"
#include "game/support/GameTest.h"

namespace game {
namespace {

using CarPopupsTest = GameTest;

TEST_F(CarPopupsTest, TheObtainedPopupShowsTheCarsUsedCarBonusAndTheDetailsAFixedOne) {
    LaunchStartedGame();
    HandbookUnLookInfo_UICtrl::Open(14);
    Shot("car-obtained");
    EXPECT_EQ(TextOf("Content/UsedcarProfitText"), "Used-car income: 8%");
    EXPECT_TRUE(Find("UnlockFirework").IsActive());
    Tap("HandbookUnLookInfoUI/Content/OkButton");
    ASSERT_TRUE(RunUntilGone("HandbookUnLookInfoUI"));
    // Find throws when the node is missing, so the exception shows that the firework went away
    // with the window.
    EXPECT_THROW(Find("UnlockFirework"), std::exception);

    HandbookInfo_UICtrl::Open(HANDBOOK_TYPE::CAR, 14);
    Shot("car-details");
    EXPECT_EQ(TextOf("Content/UsedcarProfitText"), "Used-car income +2%");
    hand.TapAt({20, 60});
    EXPECT_TRUE(RunUntilGone("HandbookInfoUI", 1));
    // SS has no result of its own here and shares the one for C, while S differs.
    EXPECT_EQ(HandbookInfo_UICtrl::SetGrade("SS"), HandbookInfo_UICtrl::SetGrade("C"));
    EXPECT_NE(HandbookInfo_UICtrl::SetGrade("S"), HandbookInfo_UICtrl::SetGrade("C"));
}

TEST_F(CarPopupsTest, AnAchievementIsCelebratedOnceWhenItIsUnlocked) {
    UseTable("AchievementConfig",
             "id,Name,Condition,Des,Initial,Target\n900,Tinkerer,Repair a car,A start.,0,1\n");
    LaunchStartedGame();
    // Each call opens the window again, so checking for the celebration also uses it up: the first
    // call after the unlock finds it, the second does not.
    const auto celebrates = [] {
        return static_cast<bool>(
            HandbookInfo_UICtrl::Open(HANDBOOK_TYPE::ACHIEVE, 0).GetNode().Find("Fierworks"));
    };
    EXPECT_FALSE(celebrates());
    Shot("achievement-locked");
    EXPECT_FALSE(IsShown("Content/UnlockImage"));
    Data().achieveMentData->CurrentAchivementData("900").isUnlock = true;
    EXPECT_TRUE(celebrates());
    EXPECT_FALSE(celebrates());
}

}  // namespace
}  // namespace game
