/*
 * Plays the billboard's two features through the screen: buying upgrade levels on its panel and
 * renaming the sign. The fixture gives money and enough popularity, then reopens the game with no
 * traffic and clears the windows, so that none covers the scene. Tests move the camera to a target
 * before tapping it, then compare the live records, the stored save and what is displayed.
 */
#include "engine/render/WorldText.h"
#include "engine/ui/TextField.h"
#include "game/business/billboard/BillBoardData.h"
#include "game/business/billboard/BillBoardName.h"
#include "game/business/billboard/BillboardUpgrade.h"
#include "game/business/billboard/ChangeNameUI_UICtrl.h"
#include "game/data/save/SavePath.h"
#include "game/data/tables/BusinessTables.h"
#include "game/framework/camera/CameraCtrl.h"
#include "game/framework/scene/GameMgr.h"
#include "game/support/WorkshopTest.h"
#include "game/workshop/records/WorkshopData.h"

namespace game {
namespace {

class Billboard : public WorkshopTest {
protected:
    // The popularity is set before the reopening, so the scene comes up as for that level. EXPECT
    // is used because GoogleTest's ASSERT macros cannot stand in a constructor.
    Billboard() {
        Data().SetMoney(GameUtils::NumToList(kCash));
        Data().SetPopularity(kLevelTwo);
        ReopenWithoutTraffic();
        Run(1.5f);
        Windows().CloseAllUI();
        EXPECT_TRUE(RunUntil([] { return Windows().UIContent->ChildCount() == 0; }, 2));
    }

    void LookAt(std::string_view path) {
        GameMgr::Instance().cameraCtrl->MoveTo(Find(path).Position(), 0.2f);
        Run(0.5f);
    }

    void Rename(std::string_view name) {
        LookAt("3DText/OnClick");
        Tap("3DText/OnClick");
        // A failed ASSERT leaves just this method; the test that called it goes on.
        ASSERT_TRUE(RunUntilShown("ChangeNameUI/Content/OkButton"));
        Run(0.5f);
        Find("ChangeNameUI/Content/InputName").Get<TextField>()->SetValue(name);
        Tap("ChangeNameUI/Content/OkButton");
        Run(0.6f);
    }

    static BillBoardData& Record() { return *Data().billBoardData; }
    static std::string Sign() { return Find("3DText/Lettering").Get<WorldText>()->text; }

    static constexpr std::int64_t kCash = 1'000'000'000;
    static constexpr std::uint64_t kLevelTwo = 60;
};

TEST_F(Billboard, ItsPanelSellsTheNextRowAtThatRowsPriceAndShortensTheWaitForCars) {
    LookAt("Billboard/OnClick");
    Tap("Billboard/OnClick");
    ASSERT_TRUE(RunUntilShown("BillBoardUI/Content/Lvup/Item1/LvButton"));
    Run(0.5f);
    const auto& rows = GameConfigDataBase::GetConfigDatas<BillBoardConfig>();
    EXPECT_EQ(TextOf("BillBoardUI/Content/Lvup/Item1/Spend/unMax/NeedText"),
              GameUtils::ListToStr(GameUtils::NumToList(rows[1]->NeedMoney)));

    Tap("BillBoardUI/Content/Lvup/Item1/LvButton");
    Run(0.1f);
    EXPECT_EQ(Data().workshopData->indexBillBoard, 1);
    EXPECT_EQ(Cash(), kCash - rows[1]->NeedMoney);
    EXPECT_EQ(Stored(SavePath::WORKSHOP)["indexBillBoard"].AsInteger(), 1);
    // The wait starts from 6 and the row's Time is taken off.
    EXPECT_FLOAT_EQ(BillboardUpgrade::Interval(BillboardUpgrade::Row()), 6 - rows[1]->Time);

    // Held to the top: the button goes and "Max" shows; the level stays at the last row.
    Data().workshopData->indexBillBoard = static_cast<int>(rows.size()) - 3;
    // Starting two rows below the last, the one held tap has to buy twice and then stop.
    hand.TapAt(hand.Reach("BillBoardUI/Content/Lvup/Item1/LvButton"), 1.5);
    EXPECT_EQ(Data().workshopData->indexBillBoard, static_cast<int>(rows.size()) - 1);
    EXPECT_TRUE(IsShown("BillBoardUI/Content/Lvup/Item1/Spend/Max"));
    EXPECT_FALSE(IsShown("BillBoardUI/Content/Lvup/Item1/Spend/unMax"));
}

TEST_F(Billboard, TheFirstRenameIsFreeLaterOnesCostTheirRowAndPastTheTableItsLastRow) {
    const auto& prices = GameConfigDataBase::GetConfigDatas<ChangeBillBoardNameConfig>();
    Data().SetDiamond(prices[0]->Consume);

    Rename("  Blue Lane  ");
    EXPECT_EQ(Record().billBoardName, "Blue Lane");
    EXPECT_EQ(Record().count, 1);
    // The balance equals the first price, so a charge would show as 0.
    EXPECT_EQ(Data().Diamond(), prices[0]->Consume);
    EXPECT_EQ(Sign(), "Blue Lane");
    EXPECT_EQ(Stored(SavePath::BILLBOARD_DATA)["billBoardName"].AsText(), "Blue Lane");

    // Ten units are enough, eleven too many: six Chinese characters and five letters.
    Rename("蓝色车道车行Motor");
    EXPECT_EQ(Record().count, 1);
    EXPECT_TRUE(Windows().HasUI("ChangeNameUI"));
    // The refused name leaves the window open, and it has to go before the next Rename taps the
    // sign.
    Windows().CloseAllUI();
    Run(0.5f);

    // Exactly the price is enough, and leaves none.
    Rename("蓝色车道Motor");
    // The second rename, with count at 1, costs row 0: the count is one ahead of the price row.
    EXPECT_EQ(Record().count, 2);
    EXPECT_EQ(Data().Diamond(), 0);
    EXPECT_EQ(Sign(), "蓝色车道Motor");

    Record().count = static_cast<int>(prices.size()) + 3;
    EXPECT_EQ(ChangeNameUI_UICtrl::Price(), prices.back()->Consume);
}

TEST_F(Billboard, TheRenameTakesItsDiamondsOnceHoweverOftenOkIsTapped) {
    // A count of 1 puts the free rename behind. With three prices in hand, a second charge could
    // be paid and would show.
    Record().count = 1;
    const int price = ChangeNameUI_UICtrl::Price();
    Data().SetDiamond(price * 3);
    LookAt("3DText/OnClick");
    Tap("3DText/OnClick");
    ASSERT_TRUE(RunUntilShown("ChangeNameUI/Content/OkButton"));
    Run(0.5f);
    Find("ChangeNameUI/Content/InputName").Get<TextField>()->SetValue("Twice");
    // Found once, as the first tap may already be closing the window when the second lands.
    const Vec2 ok = hand.Reach("ChangeNameUI/Content/OkButton");
    hand.TapAt(ok);
    hand.TapAt(ok);
    Run(0.6f);
    EXPECT_EQ(Record().count, 2);
    EXPECT_EQ(Data().Diamond(), price * 2);
}

TEST_F(Billboard, BelowLevelTwoTheSignOnlySaysWhenRenamingOpens) {
    // Replaces the popularity from the fixture, and reopens so that the scene starts below the
    // level.
    Data().SetPopularity(0);
    ReopenWithoutTraffic();
    Run(1.5f);
    Windows().CloseAllUI();
    Run(0.5f);
    LookAt("3DText/OnClick");
    Tap("3DText/OnClick");
    Run(0.5f);
    EXPECT_FALSE(Windows().HasUI("ChangeNameUI"));
    EXPECT_EQ(Sign(), BillBoardName::Shown());
}

}  // namespace
}  // namespace game
