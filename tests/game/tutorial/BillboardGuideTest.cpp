/*
 * Plays the billboard lesson with enough money, with too little, and with the board gone. Start
 * launches with the given money, clears the screen and requests the lesson; Follow then plays it,
 * and the tests check the board's level and that nothing is left covering the game.
 */
#include "game/business/billboard/BillboardUpgrade.h"
#include "game/data/tables/BusinessTables.h"
#include "game/tutorial/TutorialTest.h"
#include "game/workshop/places/WorkSpaceMgr.h"
#include "game/workshop/records/WorkshopData.h"

namespace game {
namespace {

using testing::ElementsAre;

class BillboardGuideTest : public TutorialTest {
protected:
    void Start(std::string_view money) {
        Store(SavePath::MONEY, money);
        LaunchAfterTheOpening();
        RecordAnalytics();
        Run(1);
        // Windows left from the launch would be in the lesson's way, and the half second lets them
        // go before the request.
        Windows().CloseAllUI();
        Run(0.5f);
        GuideMgr::Request(GUIDE_TYPE::NEW_BILLBOARD_GUIDE);
    }

    void ExpectTheGameUncovered() {
        EXPECT_FALSE(GuideMgr::IsGuiding());
        EXPECT_FALSE(Windows().HasUI("BillBoardUI"));
        EXPECT_EQ(Windows().UIGuildContent->ChildCount(), 0);
    }
};

TEST_F(BillboardGuideTest, PointsAtTheBoardOpensItsPanelAndBuysALevel) {
    Start("[0,0,1]");
    EXPECT_EQ(Follow(), 10);
    EXPECT_EQ(Data().workshopData->indexBillBoard, 1);
    EXPECT_THAT(Reported(), ElementsAre(501, 502, 503, 504, 505, 506, 507, 508, 509, 510, 511, 5));
    ExpectTheGameUncovered();
}

TEST_F(BillboardGuideTest, WithTooLittleMoneyTheLevelStaysAndTheLessonGoesOn) {
    Start("[0]");
    Follow();
    EXPECT_EQ(Data().workshopData->indexBillBoard, 0);
    Windows().CloseAllUI();
    Run(0.5f);
    ExpectTheGameUncovered();
}

TEST_F(BillboardGuideTest, WithoutTheBoardTheLessonEndsAndUncoversTheGame) {
    Start("[0,0,1]");
    // The board goes after the lesson has been requested, so the lesson has to cope with a missing
    // target instead of waiting for it.
    WorkSpaceMgr::Instance().GetWorkSpace("Billboard")->Destroy();
    Follow();
    EXPECT_EQ(Data().workshopData->indexBillBoard, 0);
    ExpectTheGameUncovered();
}

}  // namespace
}  // namespace game
