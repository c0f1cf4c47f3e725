/*
 * Tests the parts warehouse and the operation centre, from their plain rules to whole visits in
 * the game. A scene test writes a save, launches, taps through the windows and then compares the
 * live data, the stored save and what is shown. Launching again in the middle of a test proves
 * that a purchase or hire was saved at once, and Away lets build time pass with the player gone.
 * Amounts are often set to the exact price or one below, so a balance of 0 shows a single charge.
 */
#include <gmock/gmock.h>

#include "engine/ui/Button.h"
#include "game/business/buildings/OtherBuildData.h"
#include "game/business/operations/OperationStaff.h"
#include "game/business/operations/OperationStatusUI_UICtrl.h"
#include "game/business/operations/PartsWarehouse.h"
#include "game/business/operations/Parts_UICtrl.h"
#include "game/data/save/SavePath.h"
#include "game/data/tables/BusinessTables.h"
#include "game/data/tables/WorkshopTables.h"
#include "game/framework/events/EventMgr.h"
#include "game/framework/scene/GameMgr.h"
#include "game/framework/scene/SceneMgr.h"
#include "game/support/GameTest.h"
#include "game/workshop/records/WorkshopData.h"

namespace game {
namespace {

using Post = OperationStaff::Post;
using CardState = OperationStaff::CardState;

// Looks the threshold up in the level table, so tests follow the table instead of a fixed number;
// the tables must be loaded.
std::uint64_t PopularityOfLevel(int level) {
    return GameConfigDataBase::Require<ShengwanLv>(level).Shengwang;
}

// Rules without a scene

TEST(OperationStaffRules, APostIsANumberFromOneToFourAndAnythingElseIsNone) {
    // The text as a whole must be a number from 1 to 4. A trailing letter or leading space spoils
    // it, and the last case is too large for a 32-bit int, so it must come out as None and not
    // wrap round to a post.
    const std::pair<std::string_view, Post> cases[] = {
        {"1", Post::OnLine},
        {"2", Post::OffLine},
        {"3", Post::AddOffLineTime},
        {"4", Post::InteractuionTime},
        {"0", Post::None},
        {"5", Post::None},
        {"", Post::None},
        {"x", Post::None},
        {"1a", Post::None},
        {" 1", Post::None},
        {"-1", Post::None},
        {"99999999999", Post::None},
    };
    for (const auto& [text, post] : cases)
        EXPECT_EQ(OperationStaff::PostOf(text), post) << '"' << text << '"';
}

TEST(PartsWarehouseRules, TheShelvesFillInQuartersOfTheLevels) {
    // With 30 levels the first shelf comes at level 1 and one more at 10, 20 and 30, so 9 gives 1
    // and 10 gives 2. Level 0, not yet built, has none.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {9, 1}, {10, 2}, {19, 2}, {20, 3}, {29, 3}, {30, 4}};
    for (const auto& [level, shelves] : cases)
        EXPECT_EQ(PartsWarehouse::Shelves(level, 30), shelves) << level;
}

// The warehouse

class WarehouseTest : public GameTest {
protected:
    WarehouseTest() {
        LaunchStartedGame();
        // Store changes the save, and the launch after it reads the popularity from there, so the
        // warehouse can be unlocked.
        Store(SavePath::POPULARITY, std::to_string(PopularityOfLevel(PartsWarehouse::UnlockLevel())));
        LaunchToHomeScreen();
    }

    static const PartsConfig& Level(int level) { return *PartsWarehouse::Row(level); }
    static int Time() { return WorkerUnlockConfig::TimeParts(); }
    static Node& Building(std::string_view part) {
        return Need(GameMgr::Instance().sceneMgr->GetScene(std::string("Scenes/Building/Parts/") +
                                                           std::string(part)));
    }
    // Throws when the node is not there, so a wrong path fails the test in place of using an empty
    // reference.
    static Node& Need(Ref<Node> node) {
        if (!node) throw std::runtime_error("missing");
        return *node;
    }

    // Gives exactly the price of level 1, so Cash() is 0 after one purchase. It returns once the
    // window is gone; with a build time set, the countdown is then running.
    void OrderTheWarehouse() {
        Data().SetMoney(GameUtils::NumToList(Level(1).NeedMoney));
        Tap("Parts");
        ASSERT_TRUE(RunUntilShown("UnlockSpaceUI"));
        Tap("UnlockSpaceUI/Content/UnlockButton");
        ASSERT_TRUE(RunUntilGone("UnlockSpaceUI"));
    }
};

TEST_F(WarehouseTest, ItIsPaidOnceBuildsWhileThePlayerIsAwayAndHandsOutItsFirstParts) {
    const std::int64_t parts = Data().CarPart3();
    OrderTheWarehouse();
    EXPECT_EQ(Cash(), 0);
    EXPECT_GT(Data().GetUnlockCD(WORK_SPACE::PARTHOUSE), 0);
    EXPECT_GT(Stored(SavePath::UNLOCK_CD_DATA)
                  .At("mDict")
                  .At(std::to_string(static_cast<int>(WORK_SPACE::PARTHOUSE)))
                  .AsInteger(),
              0)
        << "a paid countdown survives a crash";

    // A tap while it is built offers the countdown, not a second purchase.
    Tap("Parts");
    ASSERT_TRUE(RunUntilShown("UnlockCDUI"));
    Windows().CloseAllUI();
    Run(1);

    // Starts the game again from its save, so the countdown checked next was read back, not kept
    // in memory.
    LaunchToHomeScreen();
    EXPECT_GT(Data().GetUnlockCD(WORK_SPACE::PARTHOUSE), 0);
    // Five more than the build time, so the countdown has run out on return; the level and its
    // parts are given then.
    Away(Time() + 5);
    Run(2);
    EXPECT_EQ(Data().workshopData->partLv, 1);
    EXPECT_EQ(Data().CarPart3(), parts + Level(1).Income);
    EXPECT_EQ(Stored(SavePath::WORKSHOP).At("partLv").AsInteger(), 1);
    EXPECT_TRUE(Building("UnLock").IsActiveSelf());
    EXPECT_FALSE(Building("Lock").IsActiveSelf());
    EXPECT_TRUE(Data().playerData->guideData.isNewParts2);

    // Its parts come once.
    Launch();
    EXPECT_EQ(Data().CarPart3(), parts + Level(1).Income);
}

TEST_F(WarehouseTest, WithoutABuildTimeItIsBuiltAtOnce) {
    // Changes the loaded table row itself, and before the order. A launch after this line would
    // read the tables again and lose it.
    const_cast<WorkerUnlockConfig*>(WorkerUnlockConfig::Find(WorkerUnlockConfig::kPartsWarehouse))->Time = 0;
    OrderTheWarehouse();
    Run(1);
    EXPECT_EQ(Data().workshopData->partLv, 1);
    EXPECT_EQ(Cash(), 0);
}

TEST_F(WarehouseTest, EachLevelCostsItsPriceHandsOutItsPartsAndTheLastShowsMax) {
    Store(SavePath::WORKSHOP, R"({"partLv": 1})");
    LaunchToHomeScreen();
    const std::int64_t parts = Data().CarPart3();
    // One short of the price: the button is greyed, and a direct call of OnLevelUp must refuse as
    // well.
    Data().SetMoney(GameUtils::NumToList(Level(2).NeedMoney - 1));
    Tap("Parts");
    ASSERT_TRUE(RunUntilShown("PartsUI"));
    Shot("warehouse");
    EXPECT_TRUE(Find("PartsUI/Content/Lvup/Item1/LvButton").Child(0).IsActiveSelf()) << "greyed";
    Windows().Open<Parts_UICtrl>("PartsUI").OnLevelUp();
    EXPECT_EQ(Data().workshopData->partLv, 1);

    Windows().CloseAllUI();
    Run(1);
    Data().SetMoney(GameUtils::NumToList(Level(2).NeedMoney));
    Tap("Parts");
    ASSERT_TRUE(RunUntilShown("PartsUI"));
    Tap("PartsUI/Content/Lvup/Item1/LvButton");
    Run(1);
    EXPECT_EQ(Data().workshopData->partLv, 2);
    EXPECT_EQ(Cash(), 0);
    EXPECT_EQ(Data().CarPart3(), parts + Level(2).Income);
    EXPECT_EQ(Stored(SavePath::WORKSHOP).At("partLv").AsInteger(), 2);
    EXPECT_EQ(TextOf("PartsUI/Content/Lvup/Item1/Icon/Lv/LvText"), "2");

    // Sets the record straight to the level before the last and closes the window, so that it
    // opens again with the new state. The tap then buys the last level.
    Data().workshopData->partLv = PartsWarehouse::Levels() - 1;
    Data().SetMoney(GameUtils::NumToList(Level(PartsWarehouse::Levels()).NeedMoney));
    Windows().CloseAllUI();
    Run(1);
    Tap("Parts");
    ASSERT_TRUE(RunUntilShown("PartsUI"));
    Tap("PartsUI/Content/Lvup/Item1/LvButton");
    Run(1);
    EXPECT_TRUE(IsShown("PartsUI/Content/Lvup/Item1/Spend/Max"));
    EXPECT_FALSE(IsShown("PartsUI/Content/Lvup/Item1/Spend/unMax"));
    EXPECT_FALSE(Find("PartsUI/Content/Lvup/Item1/LvButton").At<Button>(".").interactable);
    const std::vector<Ref<Node>> shelves = Building("UnLock").Children();
    EXPECT_EQ(std::ranges::count_if(shelves,
                                    [](const Ref<Node>& node) {
                                        return node->name.starts_with("WorkshopItems") &&
                                               node->IsActiveSelf();
                                    }),
              PartsWarehouse::kShelves);
}

TEST_F(WarehouseTest, AShortageOfPartsOpensTheBuiltWarehouse) {
    Store(SavePath::WORKSHOP, R"({"partLv": 3})");
    LaunchToHomeScreen();
    Windows().JumpPartsNotEnough();
    EXPECT_TRUE(RunUntilShown("PartsUI"));
}

// The operation centre

class CentreTest : public GameTest {
protected:
    // Stores the save but does not launch again, so that a test can still replace parts of the
    // save or a table. Each test must call LaunchToHomeScreen for them to take effect.
    CentreTest() {
        LaunchStartedGame();
        Store(SavePath::POPULARITY, std::to_string(PopularityOfLevel(OperationStaff::UnlockLevel())));
        Store(SavePath::OTHERBUILD_DATA, R"({"operationCenterData": {"isUnlock": true}})");
    }

    static OperationCenterData& Staff() { return *Data().operationCenterData; }
    // Returns the row in the table itself, not a copy, which the search by address in the posting
    // test relies on. The row goes stale at the next launch.
    static const OperationCenterConfig& Member(std::string_view key) {
        for (const auto* row : GameConfigDataBase::GetConfigDatas<OperationCenterConfig>()) {
            if (row->Member == key) return *row;
        }
        throw std::runtime_error("no such member");
    }
    // Opens the window on the tab of the post. The fourth post is the default branch, and None
    // would land there too.
    static OperationStatusUI_UICtrl& OpenTheStaff(Post post) {
        OperationStatusUI_UICtrl& window = OperationStatusUI_UICtrl::Open();
        window.Init();  // A second call changes nothing.
        switch (post) {
            case Post::OnLine: window.ClickOnLineBtn(); break;
            case Post::OffLine: window.ClickOffLineBtn(); break;
            case Post::AddOffLineTime: window.ClickAddOffLineTimeBtn(); break;
            default: window.ClickInteractionTimeBtn(); break;
        }
        return window;
    }
};

TEST_F(CentreTest, TheListsAreSortedByBonusAndKeepTheTableOrderForEqualOnes) {
    // The table is put in place before the launch that reads it. Partner1 with 5 comes first;
    // Partner3 and Partner2 both have 20 and keep their order in the table. Rows 4 and 5 carry 3
    // as AdditionBuffType and match the two cards expected below, though row 5 has x in
    // MemberTypes.
    UseTable(
        "OperationCenterConfig",
        "id,MemberTypes,Member,Name,Dec,MoneyType,NeedMoney,AdditionBuffType,AdditionBuffValue\n"
        "1,1,Partner3,,,3,9,1,20\n2,1,Partner1,,,3,9,1,5\n3,1,Partner2,,,3,9,1,20\n4,3,Laborer1,,,3,9,3,90\n"
        "5,x,Laborer2,,,3,9,3,120\n");
    LaunchToHomeScreen();
    std::vector<std::string> keys;
    for (const auto* row : OperationStaff::ListOf(Post::OnLine)) keys.push_back(row->Member);
    EXPECT_THAT(keys, testing::ElementsAre("Partner1", "Partner3", "Partner2"));
    EXPECT_TRUE(OperationStaff::ListOf(Post::OffLine).empty());

    // Hours keep one decimal, with nobody on duty too.
    OperationStatusUI_UICtrl& window = OpenTheStaff(Post::AddOffLineTime);
    EXPECT_THAT(TextOf("OperationStatusUI/Content/WorkerUI/Bg/TitleBg/TitleText"), testing::EndsWith("0.0h"));
    EXPECT_EQ(window.dataTotalList.size(), 2);
    EXPECT_THAT(TextOf("OperationStatusUI/Content/TitleBg/Content/Post3/TypeText"),
                testing::EndsWith("0.0h"));
    // Type 3 values are minutes shown as hours, 90 / 60 = 1.5, while type 1 is shown as a
    // percentage.
    EXPECT_EQ(OperationStaff::ValueText(Member("Laborer1")), "1.5h");
    EXPECT_EQ(OperationStaff::ValueText(Member("Laborer2")), "2.0h");
    EXPECT_EQ(OperationStaff::ValueText(Member("Partner1")), "5%");
}

TEST_F(CentreTest, ExactlyThePriceInDiamondsHiresTheMemberAndTheHireIsSaved) {
    LaunchToHomeScreen();
    const OperationCenterConfig& partner = *OperationStaff::ListOf(Post::OnLine).at(0);
    const std::string member = partner.Member;  // The launch below reads the tables anew.
    const auto price = static_cast<std::int64_t>(partner.NeedMoney);
    // One diamond short: nothing is taken, nobody is hired, and the shop opens instead.
    Data().SetDiamond(price - 1);
    OpenTheStaff(Post::OnLine).dataTotalList.at(0)->BtnClick();
    EXPECT_EQ(Data().Diamond(), price - 1);
    EXPECT_FALSE(OperationStaff::IsOwned(Post::OnLine, partner.Member));
    EXPECT_TRUE(RunUntilShown("Shop", 2)) << "the shop's money";
    Windows().CloseAllUI();
    Run(1);

    Data().SetDiamond(price);
    OperationStatusUI_UICtrl& window = OpenTheStaff(Post::OnLine);
    window.dataTotalList.at(0)->BtnClick();
    EXPECT_EQ(Data().Diamond(), 0);
    // Hiring does not post: the new member is owned but idle until selected.
    EXPECT_EQ(window.dataTotalList.at(0)->state, CardState::Idle);
    EXPECT_TRUE(RunUntilShown("RoleUnLockInfoUI", 2));
    Shot("new-member");
    LaunchToHomeScreen();
    EXPECT_TRUE(OperationStaff::IsOwned(Post::OnLine, member)) << "saved at the hire";
    EXPECT_EQ(Data().Diamond(), 0) << "and paid once";
}

TEST_F(CentreTest, AFreeHireTakesNoDiamondsAndAPostingChangesOnlyItsOwnPost) {
    // Partner2 is both owned and on duty at the start, so that a change to the wrong post would
    // show. The keys are spelled as the save has them.
    Store(
        SavePath::OPERATIONCENTER_DATA,
        R"({"curOnLine": {"type": 1, "menber": "Partner2"}, "onLineConfigs": [{"type": 1, "menber": "Partner2"}]})");
    LaunchToHomeScreen();
    Data().SetDiamond(0);
    std::vector<OperationBuffInfo> badges;
    // The listener writes to the local badges, which counts the events: exactly one may come from
    // the hire and the posting together.
    EventMgr::Instance().AddListener(EventName::UPDATA_OPERATIONBUFF, &Data(),
                                     [&](const OperationBuffInfo& info) { badges.push_back(info); });

    OperationStatusUI_UICtrl& window = OpenTheStaff(Post::OffLine);
    // Passing true makes the hire free, which a balance of 0 puts to the test.
    window.dataTotalList.at(0)->BtnClick(true);
    EXPECT_EQ(Data().Diamond(), 0);
    ASSERT_TRUE(RunUntilShown("RoleUnLockInfoUI", 2));
    Tap("RoleUnLockInfoUI/Content/SelectBtn");
    ASSERT_TRUE(RunUntilGone("RoleUnLockInfoUI"));

    EXPECT_EQ(Staff().curOffLine.menber, "Assistant1");
    EXPECT_EQ(Staff().curOnLine.menber, "Partner2");
    ASSERT_EQ(badges.size(), 1);
    EXPECT_EQ(badges[0].buffType, Post::OffLine);
    EXPECT_EQ(badges[0].buffContent, "+" + OperationStaff::ValueText(Member("Assistant1")));
    EXPECT_THAT(TextOf("OperationStatusUI/Content/TitleBg/Content/Post2/TypeText"),
                testing::EndsWith(OperationStaff::ValueText(Member("Assistant1"))));
    EXPECT_TRUE(GameMgr::Instance().sceneMgr->GetScene("Assistant/Assistant1")->IsActiveSelf());
    EXPECT_EQ(Stored(SavePath::OPERATIONCENTER_DATA).At("curOffLine").At("menber").AsText(), "Assistant1");

    // The one on duty cannot be posted again; the one before turns idle.
    window.ClickOnLineBtn();
    const auto& cards = window.dataTotalList;
    // Finds the card by the address of its table row, which works because cards and Member point
    // into the same table.
    const auto card = std::ranges::find(cards, &Member("Partner2"), &OperationItem::config);
    ASSERT_NE(card, cards.end());
    EXPECT_EQ((*card)->state, CardState::Posts);
    EXPECT_FALSE((*card)->View("BaseBg/Btn").At<Button>(".").interactable);
}

TEST_F(CentreTest, TheHomeButtonOpensLiveTabsAndAnUnknownOrMissingMemberLeavesItsPostEmpty) {
    // One post names a member the table does not have, the other holds null. Neither may stop the
    // launch or the windows from working.
    Store(SavePath::OPERATIONCENTER_DATA,
          R"({"curOnLine": {"type": 1, "menber": "Gone"}, "curOffLine": {"type": 2, "menber": null}})");
    for (const char* language : {"en", "zh"}) {
        machine.application->language = language;
        LaunchToHomeScreen();
        Tap("Down/OperationShopBtn");
        Run(1);
        ASSERT_TRUE(IsShown("OperationStatusUI/Content/WorkerUI")) << "its first tab";
        Shot("staff-list");
        Tap("OperationStatusUI/Content/WorkerUI/Buttoms/AddOffLineTimeBtn");
        EXPECT_TRUE(IsShown("OperationStatusUI/Content/WorkerUI/Buttoms/AddOffLineTimeBtn/Select"));
        Tap("OperationStatusUI/Content/WorkerUI/BgTittle/Close");
        Run(0.5f);
        EXPECT_FALSE(IsShown("OperationStatusUI/Content/WorkerUI"));
        Shot("staff");
        EXPECT_EQ(Find("OperationStatusUI/Content/TitleBg/Content").ChildCount(), OperationStaff::kPosts);
        EXPECT_THAT(TextOf("OperationStatusUI/Content/TitleBg/Content/Post1/TypeText"),
                    testing::EndsWith("0%"));
        EXPECT_FALSE(IsShown("BuffComtent/OnLineBuff"));
        Tap("OperationStatusUI/Content/TitleBg/Content/Post4");
        EXPECT_TRUE(IsShown("OperationStatusUI/Content/WorkerUI/Buttoms/InteractionTimeBtn/Select"));
        Windows().CloseAllUI();
        Run(1);
    }
}

TEST_F(CentreTest, ItIsBuiltForFreeAndSavedTheMomentItIsFinished) {
    // Overrides the fixture's save, in which the centre is already built.
    Store(SavePath::OTHERBUILD_DATA, R"({"operationCenterData": {"isUnlock": false}})");
    LaunchToHomeScreen();
    const std::int64_t cash = Cash();
    Tap("OperationCenter");
    ASSERT_TRUE(RunUntilShown("UnlockSpaceUI"));
    Tap("UnlockSpaceUI/Content/UnlockButton");
    ASSERT_TRUE(RunUntilGone("UnlockSpaceUI"));
    EXPECT_EQ(Cash(), cash);
    EXPECT_GT(Stored(SavePath::UNLOCK_CD_DATA)
                  .At("mDict")
                  .At(std::to_string(static_cast<int>(WORK_SPACE::OPERATIONCENTER)))
                  .AsInteger(),
              0);

    Away(WorkerUnlockConfig::TimeOperate() + 5);
    Run(2);
    EXPECT_TRUE(Data().otherBuildData->operationCenterData.isUnlock);
    // The test calls no save, so the flag in the store shows that finishing the building wrote it.
    EXPECT_TRUE(Stored(SavePath::OTHERBUILD_DATA).At("operationCenterData").At("isUnlock").AsBool());
    EXPECT_TRUE(Data().playerData->guideData.isNewOperate2);
    EXPECT_TRUE(IsShown("Down/OperationShopBtn")) << "the home screen's button";
}

}  // namespace
}  // namespace game
