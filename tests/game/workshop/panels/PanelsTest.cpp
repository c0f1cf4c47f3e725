/*
 * Works the panels of the workshop by hand, buying item levels, worker levels, stars and testers,
 * and collecting the money that waits at a bay. Several tests put exactly the price of the wanted
 * steps into the wallet, so a cash of 0 at the end shows that the steps were paid once and that
 * the buying stopped by itself. What was bought is then read from the worker's own record, the
 * open window or the save.
 */
#include "engine/ui/RecyclingList.h"
#include "game/data/save/SavePath.h"
#include "game/data/tables/WorkshopTables.h"
#include "game/framework/events/EventMgr.h"
#include "game/support/WorkshopTest.h"
#include "game/workshop/money/WorkSpaceMoney.h"
#include "game/workshop/upgrades/WorkerUpgrade.h"

namespace game {
namespace {

using GameUtils::NumToList;

class Panels : public WorkshopTest {
protected:
    Panels() {
        ReopenWithoutTraffic();
        Run(1);
    }

    // The price of the next step from the worker's present level, turned from the game's list form
    // into a plain number.
    static std::int64_t ProficiencyPrice(const std::shared_ptr<WorkerData>& worker) {
        return GameUtils::ListToNum(WorkerUpgrade(worker, WorkerTrack::Proficiency).Price());
    }

    /// Holds the press for so long, and lets go.
    void Hold(std::string_view path, double seconds) { hand.TapAt(hand.Reach(path), seconds); }

    static constexpr std::string_view kProficiency =
        "WorkshopUI/Content/Staff/BgMain/StaffBg/DetailsBg/Proficiency/Button";
};

TEST_F(Panels, ATappedItemIsBoughtAtOnceAndAHeldLevelButtonRepeatsWhileThereIsMoney) {
    const std::shared_ptr<WorkerData> worker = Worker(REPAIR).workerData;
    const std::int64_t itemPrice = worker->ItemRow(0).NeedMoney;
    std::int64_t levelPrices = 0;
    for (int level = 0; level < 3; ++level) {
        // A copy is moved through the levels, so the real worker stays at its own while the prices
        // are added up.
        WorkerData next = *worker;
        next.levelIndex = level;
        levelPrices += ProficiencyPrice(std::make_shared<WorkerData>(next));
    }
    Data().SetMoney(NumToList(itemPrice + levelPrices));

    Tap("Repair/repair_1");
    Tap("WorkshopUI/Content/Shop/BgMain/Skill/Scroll View/Viewport/Content/0/Button");
    EXPECT_EQ(worker->skillItemLv[0], 2);
    Shot("workshop-item");
    // The purchase has also opened the item's window, which has to go before the panel behind it
    // is used again.
    Tap("ItemInfo/Content/Base/CloseButton");
    ASSERT_TRUE(RunUntilGone("ItemInfo/Content"));

    Tap("WorkshopUI/Content/Switch/Staff");
    Shot("workshop-staff");
    // Half a second is not yet a repeat, so it buys one level; the longer hold then buys the two
    // that are left and stops at 0.
    Hold(kProficiency, 0.5);
    EXPECT_EQ(worker->levelIndex, 1) << "a short press is one tap";
    Hold(kProficiency, 1.5);
    EXPECT_EQ(worker->levelIndex, 3) << "the repeats stop where the money does";
    EXPECT_EQ(Cash(), 0);
    EXPECT_EQ(Stored(SavePath::WORKSHOP).At("repairWorkers").AsArray().at(0).At("levelIndex").AsInteger(), 3);
}

TEST_F(Panels, ANeededPlayerLevelIsTickedOnceThePlayerHasIt) {
    const std::shared_ptr<WorkerData> worker = Worker(REPAIR).workerData;
    // Finds the first item not yet learnt; its level need becomes the player's level. The second
    // loop then looks for an item that needs more, as neighbours may share a level.
    int open = 0;
    while (worker->skillItemLv.at(open) > 0) ++open;
    const int level = worker->ItemRow(open).NeedPopularity;
    int beyond = open + 1;
    while (worker->ItemRow(beyond).NeedPopularity <= level) ++beyond;
    Data().SetPopularity(GameConfigDataBase::Require<ShengwanLv>(level).Shengwang);
    Run(1);
    // Closes whatever has come up with the new level, so the tap below reaches the bay.
    Windows().CloseAllUI();
    Run(1);
    ASSERT_EQ(Data().Level(), level);

    Tap("Repair/repair_1");
    const auto mark = [](int item, std::string_view part) {
        return fmt::format(
            "WorkshopUI/Content/Shop/BgMain/Skill/Scroll View/Viewport/Content/{}/Lock/NeedPopularity/{}",
            item, part);
    };
    EXPECT_TRUE(IsShown(mark(open, "Met"))) << "item " << open << " needs level " << level;
    EXPECT_EQ(TextOf(mark(beyond, "Text")), std::to_string(worker->ItemRow(beyond).NeedPopularity));
    EXPECT_FALSE(IsShown(mark(beyond, "Met")));
}

TEST_F(Panels, AHeldItemButtonLevelsTheItemWhileTheMoneyLasts) {
    Data().SetPopularity(GameConfigDataBase::Require<ShengwanLv>(10).Shengwang);
    ReopenWithoutTraffic();
    const std::shared_ptr<WorkerData> worker = Worker(REPAIR).workerData;
    std::int64_t prices = 0;
    // The row of a level holds the price of leaving it: 1_1 to 1_4 pay for the steps from 1 up to
    // 5. The tap buys the first step and the hold the other three.
    for (int level = 1; level <= 4; ++level) {
        prices += GameDataMgr::GetSkillConfig(REPAIR, fmt::format("1_{}", level))->NeedMoney;
    }
    Data().SetMoney(NumToList(prices));
    Tap("Repair/repair_1");
    Tap("WorkshopUI/Content/Shop/BgMain/Skill/Scroll View/Viewport/Content/0/Button");
    ASSERT_EQ(worker->skillItemLv[0], 2) << "the tap itself buys one";
    Hold("ItemInfo/Content/LvUp/Need/Button", 1.35);
    EXPECT_EQ(worker->skillItemLv[0], 5);
    EXPECT_EQ(Cash(), 0);
    EXPECT_EQ(worker->buildingExp, 4 * GameDataMgr::Items(REPAIR)[0]->GetExp);
}

TEST_F(Panels, AnItemAtItsTopLevelIsMarkedAndCostsNothingMore) {
    const std::shared_ptr<WorkerData> worker = Worker(REPAIR).workerData;
    // The same item is number 1 in the tables and index 0 in the worker's list.
    worker->skillItemLv[0] = GameDataMgr::GetSkillLevelupMax(REPAIR, 1);
    Data().SetMoney(NumToList(1'000'000));
    Tap("Repair/repair_1");
    const std::string cell = "WorkshopUI/Content/Shop/BgMain/Skill/Scroll View/Viewport/Content/0/";
    EXPECT_TRUE(IsShown(cell + "Spend/MaxImage"));
    EXPECT_FALSE(IsShown(cell + "LvUpTips"));
    // At the top level the tap still opens the item's window, but buys nothing.
    Tap(cell + "Button");
    EXPECT_TRUE(IsShown("ItemInfo/Content/Max"));
    EXPECT_EQ(Cash(), 1'000'000);
    EXPECT_EQ(worker->skillItemLv[0], GameDataMgr::GetSkillLevelupMax(REPAIR, 1));
}

TEST_F(Panels, AStarNeedsAllItsExperienceAndPriceAndBringsNewItemsAndLooks) {
    const std::shared_ptr<WorkerData> worker = Worker(REPAIR).workerData;
    const auto& stars = WorkshopData::GetWorkShopBuildingLevelStar(REPAIR);
    // The experience is complete, so the missing coin is the one thing that holds the star back.
    // Index 0 belongs to the step from level 1 to 2.
    worker->buildingExp = stars.LvStarExp[0];
    Data().SetMoney(NumToList(stars.NeedMoney[0] - 1));
    Tap("Repair/repair_1");
    const std::string star = "WorkshopUI/Content/Shop/BgWhite/Button";
    Tap(star);
    EXPECT_EQ(worker->buildingLevel, 1) << "one coin short";

    Data().SetMoney(NumToList(stars.NeedMoney[0]));
    Step();
    Tap(star);
    EXPECT_EQ(worker->buildingLevel, 2);
    EXPECT_EQ(worker->buildingExp, 0);
    EXPECT_EQ(Cash(), 0);
    EXPECT_TRUE(Places(REPAIR).UnlockGo(0).At("Star_2").IsActive());
    // The list needs a moment to take in the items of the new level.
    Run(0.5f);
    EXPECT_EQ(Find("Skill/Scroll View").Get<RecyclingList>()->Count(),
              GameDataMgr::ItemsCountByBuildingLevel(REPAIR, 2));
}

TEST_F(Panels, OnlyTheCloseButtonAfterANewStageFlashesThePlace) {
    const std::shared_ptr<WorkerData> worker = Worker(REPAIR).workerData;
    const auto& rows = Data().workerLevelUpConfigs.at(worker->index + 1);
    const auto nextStage =
        std::ranges::find_if(rows, [&](const auto* row) { return row->Stage > rows.front()->Stage; });
    ASSERT_NE(nextStage, rows.end());
    // Puts the worker one level before the first row of a higher stage, so a single purchase
    // crosses into it. Were that row at index 10, the level would be 9.
    worker->levelIndex = static_cast<int>(nextStage - rows.begin()) - 1;
    std::vector<UpdateSceneData> flashes;
    EventMgr::Instance().AddListener(EventName::UPDATE_SCENE, &Data(),
                                     [&](const UpdateSceneData& data) { flashes.push_back(data); });

    for (const std::string_view close : {"WorkshopUI/BG", "WorkshopUI/Content/BgTittle/CloseButton"}) {
        Data().SetMoney(NumToList(ProficiencyPrice(worker)));
        Tap("Repair/repair_1");
        Tap("WorkshopUI/Content/Switch/Staff");
        Tap(kProficiency);
        Tap(close);
        ASSERT_TRUE(RunUntilGone("WorkshopUI"));
        // Sets the level back, so the second round crosses into the stage again and differs from
        // the first only in how the window is closed.
        worker->levelIndex = static_cast<int>(nextStage - rows.begin()) - 1;
    }
    ASSERT_EQ(flashes.size(), 1u);
    EXPECT_EQ(flashes[0].TYPE, REPAIR);
    EXPECT_EQ(flashes[0].placeIndex, 0);
}

TEST_F(Panels, TheTestStationLevelsItsTestersAndOpensTheSecondAtLevelTwenty) {
    const TestWorkLevelUpConfige& first = *Data().testWorkLevelUpConfiges.front();
    // Worked out in float and then cut to whole coins; the sum must meet the panel's own price
    // exactly for the cash to end at 0.
    const auto price = static_cast<std::int64_t>(static_cast<float>(first.NeedMoney) *
                                                 GameDataMgr::TestingWorkerConsume(first.Stage));
    Data().SetMoney(NumToList(price));
    Tap("Stop/OnClick");
    EXPECT_TRUE(IsShown("TestingworkUI/Content/Lvup/Item2_Locked"));
    EXPECT_FALSE(IsShown("TestingworkUI/Content/Lvup/Item2"));
    Tap("TestingworkUI/Content/Lvup/Item1/LvButton");
    EXPECT_EQ(Data().workshopData->testingWorkLv[0], 1);
    EXPECT_EQ(Cash(), 0);
    EXPECT_EQ(TextOf("Item1/Icon/Lv/LvText"),
              "Lv." + std::to_string(Data().testWorkLevelUpConfiges[1]->Level));
    Tap("TestingworkUI/Content/BgTittle/Close");
    ASSERT_TRUE(RunUntilGone("TestingworkUI"));

    // The level is raised before a relaunch, after which the second tester is shown as open.
    Data().SetPopularity(GameConfigDataBase::Require<ShengwanLv>(20).Shengwang);
    ReopenWithoutTraffic();
    Tap("Stop/OnClick");
    EXPECT_TRUE(IsShown("TestingworkUI/Content/Lvup/Item2"));
    Shot("test-station");
}

TEST_F(Panels, ACollectedPocketPaysTheWalletOnceAndCallsTheNextCar) {
    // Filled to the brim, so that emptying it ends the full state: the last report must say that
    // no pocket is full, and one call goes out for the next car.
    Worker(REPAIR).AddMoney(Worker(REPAIR).MaxGold());
    std::vector<bool> fullPockets;
    EventMgr::Instance().AddListener(EventName::UPDATE_MOVETOGETMONEY, &Data(),
                                     [&](bool any) { fullPockets.push_back(any); });
    ListenTo(EventName::NEW_REPAIR);
    const std::int64_t before = Cash();
    Tap("WorkSpaceMoney");
    EXPECT_EQ(Cash(), before + Worker(REPAIR).MaxGold());
    EXPECT_EQ(Worker(REPAIR).CurrentGold(), 0);
    EXPECT_FALSE(IsShown("WorkSpaceMoney"));
    ASSERT_FALSE(fullPockets.empty());
    EXPECT_FALSE(fullPockets.back());
    EXPECT_EQ(std::ranges::count(heard, EventName::NEW_REPAIR.name), 1);
}

TEST_F(Panels, APocketsBubbleKeepsTheCamerasLabelScaleThroughHidingAndPresses) {
    // The bubble has been hidden since the pocket was emptied.
    const Vec3 labels(Windows().SceneScale());
    // With a scale of 1, a bubble that had lost the label scale would still pass.
    ASSERT_NE(labels, Vec3(1));
    Worker(REPAIR).AddMoney(10);
    Node& bubble = Worker(REPAIR).workSpaceMoney->GetNode();
    EXPECT_EQ(bubble.LocalScale(), labels);

    // A press that is held and let go could leave its own scale behind; the emptied bubble hides
    // but must keep the label scale.
    hand.Press(hand.Reach("WorkSpaceMoney"), 0.5);
    Run(0.2f);
    EXPECT_FALSE(IsShown("WorkSpaceMoney"));
    EXPECT_EQ(bubble.LocalScale(), labels);

    // Changed while the bubble is hidden, so it has to come up with the new scale and not the one
    // it had.
    Windows().SetSceneScale(0.5f);
    Worker(REPAIR).AddMoney(10);
    EXPECT_EQ(bubble.LocalScale(), Vec3(0.5f));
}

}  // namespace
}  // namespace game
