/*
 * Checks the five show slots from the save file to the windows: what a visit pays, how slots are
 * built, and how cars are put on, moved and swapped. Open writes the slots and owned cars into the
 * save and reopens the game, so each situation is set up by data alone. Visits are plain events
 * without a walking visitor, which lets a test choose space and grade. Results are read from the
 * live slots, from the saved data and from the texts on screen. Several tests launch again to show
 * that payments and countdowns survive a kill.
 */
#include <cmath>

#include "game/business/carshow/CarshowCtrl.h"
#include "game/business/carshow/Carshow_OnClick.h"
#include "game/business/carshow/ReplaceCarUI_UICtrl.h"
#include "game/business/carshow/ShowCenterUI_UICtrl.h"
#include "game/business/visitors/VisitorInfo.h"
#include "game/data/save/SavePath.h"
#include "game/data/tables/BusinessTables.h"
#include "game/data/tables/CarTables.h"
#include "game/data/tables/WorkshopTables.h"
#include "game/framework/events/EventMgr.h"
#include "game/framework/text/LanMgr.h"
#include "game/support/WorkshopTest.h"
#include "game/usedcar/story/TaskData.h"
#include "game/workshop/buffs/BuffMgr.h"

namespace game {
namespace {

using GameUtils::NumToList;

// Cars of each grade in the catalogue.
constexpr int kCarC = 3;
constexpr int kCarB = 7;

// Shared set-up and shortcuts for the hall. Slots are indexed from 0 in code and in the save,
// while the names on screen, such as bookCar_1 or Slot_1, count from 1.
class CarShowTest : public WorkshopTest {
protected:
    static CarShowData& Show() { return *Data().carShowData; }
    static CarshowCtrl& Hall() { return CarshowCtrl::Instance(); }
    static Carshow_OnClick& Slot(int index) { return *Hall().Slot(index); }

    /// The slots as given, and the player owns those cars, at the level that builds the first slot.
    void Open(std::string_view carIDs, std::string_view tasks = R"([{"carId": 3}, {"carId": 7}])") {
        // In carIDs a positive number is the car on show, 0 a built but empty slot, -1 the slot
        // that can be built next, and -2 one that waits for an earlier slot. The doubled braces
        // come out of fmt as single ones, so the text stays valid JSON.
        Store(SavePath::CARSHOW_DATA, fmt::format(R"({{"carIDs": {}}})", carIDs));
        Store(SavePath::TASK_DATA, fmt::format(R"({{"tasks": {}}})", tasks));
        Store(SavePath::PLAYER_DATA, R"({"guideData": {"isNewVisit": true}})");
        // Two lookups: the first unlock row names a level, and that level's row names the
        // popularity to give.
        Data().SetPopularity(GameConfigDataBase::Require<ShengwanLv>(
                                 GameConfigDataBase::Require<CarShowUnLookConfig>(1).NeedLevel)
                                 .Shengwang);
        ReopenWithoutTraffic();
        Run(1);
    }

    // Gives null when the picker has no card for the car, so callers assert on the result before
    // using it.
    static Ref<CarshowUIItem> CardOf(const ShowCenterUI_UICtrl& picker, int car) {
        for (const Ref<CarshowUIItem>& card : picker.Cards()) {
            if (card->carID == car) return card;
        }
        return nullptr;
    }

    // Sends what a leaving visitor would send. The argument is a space number, not a slot index:
    // space 2, for example, belongs to slot 4.
    static void Visit(int space, CarQuality level) {
        EventMgr::Instance().DispatchEvent(EventName::UPDATE_CARDSHOWMONEY,
                                           VisitorInfo{.visitorLevel = level, .targetTruckSpace = space});
    }

    /// What a satisfied visit pays a car of that grade's factor.
    static std::int64_t Base(std::int64_t factor) {
        // The factor goes in before the rounding up, so Base(3) is not always three times Base(1).
        // With average 101 and ShowBase 1, factor 1 gives 5.05, paid as 6, while factor 3 gives
        // 15.15, paid as 16 and not 18.
        const std::int64_t average = Data().workshopData->GetWorkshopAverageY();
        const int showBase = GameConfigDataBase::Require<ShengwanLv>(Data().Level()).ShowBase;
        return static_cast<std::int64_t>(
            std::ceil(static_cast<float>(static_cast<double>(average * showBase * factor) * 0.05)));
    }
};

TEST_F(CarShowTest, AVisitPaysTheSlotOfItsSpaceByTheCarsGradeAndTheVisitorsMood) {
    Open("[3, 7, 9, 13, 17]");
    // Were the base 0, paying and not paying would look the same and the cases below would prove
    // nothing.
    ASSERT_GT(Base(1), 0);
    struct Case {
        int space;
        CarQuality visitor;
        int slot;
        std::int64_t earned;
    };
    // Spaces 1..5 look at slots 0, 4, 1, 2, 3. S earns three times the rest; SS no more than C; a
    // visitor above the car's grade pays nothing.
    const Case cases[] = {
        {1, CarQuality::C, 0, Base(1)}, {3, CarQuality::B, 1, Base(1)},  {4, CarQuality::A, 2, Base(1)},
        {5, CarQuality::S, 3, Base(3)}, {2, CarQuality::C, 4, Base(1)},  {1, CarQuality::B, 0, 0},
        {4, CarQuality::S, 2, 0},       {2, CarQuality::SS, 4, Base(1)}, {0, CarQuality::C, -1, 0},
        {6, CarQuality::C, -1, 0},
    };
    // Slot -1 matches no index in the inner loop, so spaces 0 and 6 must leave all five piles as
    // they were.
    for (const Case& visit : cases) {
        SCOPED_TRACE(testing::Message() << "space " << visit.space);
        std::array<std::int64_t, CarShowData::kSlots> before{};
        // Piles keep growing from case to case, so only the difference made by this visit is
        // compared.
        for (int i = 0; i < CarShowData::kSlots; ++i) before[i] = Slot(i).TotalMoney();
        Visit(visit.space, visit.visitor);
        for (int i = 0; i < CarShowData::kSlots; ++i) {
            EXPECT_EQ(Slot(i).TotalMoney() - before[i], i == visit.slot ? visit.earned : 0) << "slot " << i;
        }
    }
    // Saved by the frame, not only at the next leaving.
    Run(0.1f);
    // Slot 3 is paid by just one of the cases, the S visitor at space 5, so its stored pile is
    // exactly Base(3).
    EXPECT_EQ(Stored(SavePath::CARSHOW_DATA).At("moneyTimes").AsArray().at(3).AsNumber(),
              static_cast<double>(Base(3)));
}

TEST_F(CarShowTest, AnEmptySlotEarnsNothingAndAPileIsCollectedOnce) {
    // Slot 0 is built but empty and slot 1 holds car 3, so space 1 finds nothing to pay for and
    // space 3 fills slot 1.
    Open("[0, 3, -1, -2, -2]");
    Visit(1, CarQuality::C);
    EXPECT_EQ(Slot(0).Money(), 0);
    EXPECT_EQ(ItemsShown("SpaceMoney"), 0);

    RecordAnalytics();
    Visit(3, CarQuality::C);
    const std::int64_t pile = Slot(1).Money();
    ASSERT_GT(pile, 0);
    EXPECT_EQ(ItemsShown("SpaceMoney"), 1);
    const std::int64_t cash = Cash();
    // Collects twice with no frame between, as a double tap would. The second call must find the
    // pile already empty, or the cash would rise by two piles and a second award would be
    // reported.
    Slot(1).OnGetMoney();
    Slot(1).OnGetMoney();
    Run(3);
    EXPECT_EQ(Cash(), cash + pile);
    EXPECT_EQ(Slot(1).Money(), 0);
    EXPECT_EQ(Stored(SavePath::CARSHOW_DATA).At("moneyTimes").AsArray().at(1).AsNumber(), 0);
    const auto awards =
        std::ranges::count_if(analytics, [](Json call) { return call["event"] == Json("showroom_award"); });
    EXPECT_EQ(awards, 1);

    // A crash right after keeps the pile paid and gone.
    LaunchWithoutTraffic();
    Run(1);
    EXPECT_EQ(Cash(), cash + pile);
    EXPECT_EQ(Slot(1).Money(), 0);
}

TEST_F(CarShowTest, APileBeyondThirtyTwoBitsStaysAsAFloat) {
    Open("[3, -1, -2, -2, -2]");
    // 3,000,000,000 is above 2,147,483,647, the most a signed 32-bit number holds, so any such
    // step on the way would spoil it.
    Store(SavePath::CARSHOW_DATA, R"({"moneyTimes": [3000000000, 0, 0, 0, 0]})");
    LaunchWithoutTraffic();
    Run(1);
    // Neighbouring floats are 256 apart at this size and 3,000,000,000 is a multiple of 256, so it
    // can be compared exactly. After a further payment rounding may swallow small amounts, which
    // is why only a lower bound is checked below.
    EXPECT_EQ(Slot(0).Money(), 3'000'000'000);
    Visit(1, CarQuality::C);
    EXPECT_GT(Show().moneyTimes[0], 2'999'000'000.0f);
}

TEST_F(CarShowTest, SlotsAreBuiltInOrderAndABuildGoesOnWhileTheGameIsClosed) {
    Open("[-1, -2, -2, -2, -2]", "[]");
    // A copy, since the relaunch below reads the tables again.
    const CarShowUnLookConfig row = GameConfigDataBase::Require<CarShowUnLookConfig>(1);
    // The checks before the relaunch need a countdown that is still running.
    ASSERT_GT(row.BulidingCd, 1);
    EXPECT_TRUE(Hall().CarshowTrans(0)->Find("Add_Build")->IsActive());
    EXPECT_FALSE(CarshowCtrl::Instance().CarshowTrans(1)->Find("Add_Build")->IsActive());

    // One more than the price leaves exactly 1, so a second charge anywhere below would show in
    // the cash.
    Data().SetMoney(NumToList(row.NeedMoney + 1));
    Tap("Rest/bookParent/bookCar_1");
    Tap("UnlockSpaceUI/Content/UnlockButton");
    ASSERT_TRUE(RunUntilGone("UnlockSpaceUI"));
    EXPECT_EQ(Cash(), 1);
    EXPECT_EQ(ItemsShown("UnlockCD"), 1);
    // The tap now shows the countdown, and pays nothing.
    Tap("Rest/bookParent/bookCar_1");
    EXPECT_TRUE(IsShown("UnlockCDUI"));

    // A kill keeps the payment and the countdown, which the absence shortens.
    LaunchWithoutTraffic();
    EXPECT_EQ(Cash(), 1);
    EXPECT_GT(Data().GetUnlockCD(WORK_SPACE::CARSHOW), 0);
    // Being away for the whole building time is enough to finish, whatever part of it had already
    // passed.
    Away(row.BulidingCd);
    Run(2);
    // Finishing one slot changes two entries: the built one goes from -1 to 0 and the next from -2
    // to -1, which moves the build sign along.
    EXPECT_EQ(Show().carIDs, (std::array<int, 5>{0, -1, -2, -2, -2}));
    EXPECT_EQ(Stored(SavePath::CARSHOW_DATA).At("carIDs").AsArray().at(0).AsInteger(), 0);
    EXPECT_FALSE(Hall().CarshowTrans(0)->Find("Add_Build")->IsActive());
    EXPECT_TRUE(Hall().CarshowTrans(1)->Find("Add_Build")->IsActive());
    EXPECT_FALSE(Hall().ShowCase(0)->Find("Lock")->IsActive());
    EXPECT_EQ(Cash(), 1);
}

TEST_F(CarShowTest, TheLastSlotEndsTheBuildsAndABuildWithoutTimeEndsAtOnce) {
    // The fifth row has a BulidingCd of 0, and slot 5 is the one left to build. All rows ask for
    // level 1, which Open looks up to set the popularity.
    UseTable("CarShowUnLookConfig",
             "id,NeedLevel,NeedMoney,BulidingCd,MaxLevel\nkey\n1,1,10,30,1\n2,1,10,30,1\n"
             "3,1,10,30,1\n4,1,10,30,1\n5,1,10,0,1");
    Open("[0, 0, 0, 0, -1]");
    // No frame runs between this call and the check, so a build without time must finish inside
    // the call.
    Hall().CreateUnLockCD();
    EXPECT_EQ(Show().carIDs, (std::array<int, 5>{0, 0, 0, 0, 0}));
    // With no slot left to build, a further unlock must change nothing, neither at once nor in the
    // seconds after.
    Hall().OnUnlock();
    Run(3);
    EXPECT_EQ(Show().carIDs, (std::array<int, 5>{0, 0, 0, 0, 0}));
    for (int i = 0; i < CarShowData::kSlots; ++i) {
        EXPECT_FALSE(Hall().CarshowTrans(i)->Find("Add_Build")->IsActive());
        EXPECT_TRUE(Hall().ShowCase(i)->Find("UnLock")->IsActive());
    }
}

TEST_F(CarShowTest, ThePickerShowsTakesDownMovesAndSwapsWithTheBuffsFollowing) {
    Open("[0, 0, -1, -2, -2]");
    const BuffMgr& buffs = BuffMgr::Instance();
    Tap("Rest/bookParent/bookCar_1");
    ShowCenterUI_UICtrl& picker = *ShowCenterUI_UICtrl::Find();
    // One card for each car the player owns, here the two from Open's default tasks; empty slots
    // add none.
    ASSERT_EQ(picker.Cards().size(), 2);
    Shot("carshow-picker-empty");

    // Put on show.
    picker.Cards()[0]->OnSelect();
    EXPECT_EQ(Show().carIDs[0], kCarC);
    EXPECT_TRUE(Slot(0).CarModel());
    // The two cars feed different buffs, car 3 the painting one and car 7 the washing one, so each
    // value tells which car the buffs follow.
    EXPECT_GT(buffs.carshowPaintTime, 0);
    Run(0.1f);
    EXPECT_EQ(Stored(SavePath::CARSHOW_DATA).At("carIDs").AsArray().at(0).AsInteger(), kCarC);
    Run(0.5f);
    Shot("carshow-picker");

    // Take down: the model and the buff go.
    picker.Cards()[0]->OnSelect();
    EXPECT_EQ(Show().carIDs[0], 0);
    EXPECT_FALSE(Slot(0).CarModel());
    EXPECT_EQ(buffs.carshowPaintTime, 0);
    picker.Close();
    ASSERT_TRUE(RunUntilGone("ShowCenterUI"));

    // A car on slot 2 moves to the empty slot 1, leaving slot 2 built and empty.
    Show().carIDs[1] = kCarB;
    Slot(1).ShowCar(kCarB);
    Tap("Rest/bookParent/bookCar_1");
    // A new reference, because the window behind picker has been closed.
    ShowCenterUI_UICtrl& again = *ShowCenterUI_UICtrl::Find();
    const Ref<CarshowUIItem> card = CardOf(again, kCarB);
    ASSERT_TRUE(card);
    card->OnSelect();
    ASSERT_TRUE(RunUntilShown("ReplaceCarUI/Content/OkButton"));
    // The text names slot 2 for index 1, and the percentage is car 7's own ShowRate, as the target
    // slot holds no car to compare with.
    EXPECT_EQ(TextOf("ReplaceCarUI/Content/Desc2"),
              LanMgr::GetStr("当前车辆正在{0}号展台展出,置换车辆收益将+{1}%,是否替换到当前位置？", 2,
                             GameConfigDataBase::Require<CarHandbookConfig>(kCarB).ShowRate));
    Shot("carshow-replace");
    Tap("ReplaceCarUI/Content/OkButton");
    ASSERT_TRUE(RunUntilGone("ReplaceCarUI"));
    // The slot left behind becomes 0 and not -1: it stays built and needs no second payment.
    EXPECT_EQ(Show().carIDs, (std::array<int, 5>{kCarB, 0, -1, -2, -2}));
    EXPECT_FALSE(Slot(1).CarModel());
    EXPECT_GT(buffs.carshowWashTime, 0);

    // Replacing it with the car that stands nowhere: the buffs follow at once.
    const Ref<CarshowUIItem> other = CardOf(again, kCarC);
    ASSERT_TRUE(other);
    other->OnSelect();
    Tap("ReplaceCarUI/Content/OkButton");
    ASSERT_TRUE(RunUntilGone("ReplaceCarUI"));
    EXPECT_EQ(Show().carIDs[0], kCarC);
    // Car 7 now stands nowhere, so its buff must fall to 0 in the same step in which car 3's
    // appears.
    EXPECT_EQ(buffs.carshowWashTime, 0);
    EXPECT_GT(buffs.carshowPaintTime, 0);
}

TEST_F(CarShowTest, APickerForAnUnbuiltSlotClosesAndGivesTheHomeScreenBack) {
    Open("[0, -1, -2, -2, -2]");
    // Opened directly, since a tap on an unbuilt slot leads to building and not to the picker. The
    // window has to close by itself and bring back the home buttons it had covered.
    Windows().Open<ShowCenterUI_UICtrl>("ShowCenterUI").Init(Slot(1));
    Run(0.5f);
    EXPECT_FALSE(ShowCenterUI_UICtrl::Find());
    EXPECT_TRUE(IsShown("HomeUI/Down"));
}

TEST_F(CarShowTest, TheOverviewListsEverySlotAndTheShownCarsBuffs) {
    Open("[13, 0, -1, -2, -2]");
    // Gives the first slot a pile, without which its Money entry would have nothing to show.
    Visit(1, CarQuality::C);
    Tap("Rest/OnClick");
    ASSERT_TRUE(RunUntilShown("ShowCenterTipsUI/Content/Tips/Slots"));
    // Counts cars on show and not built slots: the second slot is built but empty and does not add
    // to the 1.
    EXPECT_EQ(TextOf("ShowCenterTipsUI/Content/Tips/Showcars/Text"), "1 / 5");
    EXPECT_TRUE(IsShown("ShowCenterTipsUI/Content/Tips/Slots/Slot_1/Money"));
    EXPECT_EQ(TextOf("ShowCenterTipsUI/Content/Tips/Slots/Slot_1/Grade"), "S");
    EXPECT_EQ(TextOf("ShowCenterTipsUI/Content/Tips/Slots/Slot_2/Name"), LanMgr::GetStr("空展位"));
    EXPECT_TRUE(IsShown("ShowCenterTipsUI/Content/Tips/Buff/BuffContainer/BUFF_1"));
    EXPECT_FALSE(IsShown("ShowCenterTipsUI/Content/Tips/Buff/BuffContainer/BUFF_2"));
    EXPECT_TRUE(IsShown("ShowCenterTipsUI/Content/Tips/Fetters/NoBuff"));
    Shot("carshow-overview");
}

TEST_F(CarShowTest, AFullSetOfAUnionShowsItsBuffInTheOverviewAndItsCarsInThePicker) {
    Open("[17, 13, 9, 7, 3]", R"([{"carId": 3}, {"carId": 7}, {"carId": 9}, {"carId": 13}, {"carId": 17}])");
    // The key lists the ids in rising order while the slots hold them in falling order, so a match
    // shows that the slot order does not matter. The entry is added after Open, as the reopening
    // could load the settings anew, and its effect of 0.15 reads as 15%.
    GameConfig::Instance().unionBuffConfig["3_7_9_13_17"] = {.BuffID = "11", .effect = 0.15f};
    Tap("Rest/OnClick");
    ASSERT_TRUE(RunUntilShown("ShowCenterTipsUI/Content/Tips/Fetters/BUFF"));
    EXPECT_FALSE(IsShown("ShowCenterTipsUI/Content/Tips/Fetters/NoBuff"));
    EXPECT_EQ(TextOf("ShowCenterTipsUI/Content/Tips/Fetters/BUFF/Text"), LanMgr::GetStr("全店收益+") + "15%");
    Tap("ShowCenterTipsUI/Content/CloseButton");
    ASSERT_TRUE(RunUntilGone("ShowCenterTipsUI"));

    Tap("Rest/bookParent/bookCar_1");
    Tap("ShowCenterUI/Content/BgTittle/FetterBtn");
    // The fifth entry is the last of the set, so seeing it means the whole union is listed.
    ASSERT_TRUE(RunUntilShown("ShowCenterUI/Tips/Content/TIPS/CarInfo5/Text"));
    Shot("carshow-union");
    // The list follows the order of the key: entry 1 is car 3, although the first slot holds car
    // 17.
    EXPECT_EQ(TextOf("ShowCenterUI/Tips/Content/TIPS/CarInfo1/Text"),
              LanMgr::GetStr(GameConfigDataBase::Require<CarHandbookConfig>(3).CarName));
    Tap("ShowCenterUI/Tips/BG");
    ASSERT_TRUE(RunUntilGone("ShowCenterUI/Tips"));
    // The picker takes taps again.
    Tap("ShowCenterUI/Content/BgTittle/Close");
    EXPECT_TRUE(RunUntilGone("ShowCenterUI"));
}

TEST_F(CarShowTest, TheQuestionOfTheReplaceDialogFollowsTheRateAndTheSlot) {
    LaunchStartedGame();
    using enum ShowRateState;
    // Space -1 means that the car stands on no slot, which selects the wording without a slot
    // number. With the state None the rate reads 0, even though count is 5.
    EXPECT_EQ(ReplaceCarUI_UICtrl::Question({.replaceState = None, .space = -1, .count = 5}),
              LanMgr::GetStr("当前展台已有车辆展出,替换车辆收益将+{0}%,是否替换当前展台展示车辆？", 0));
    // Space 2 is an index and reads as slot 3. The minus sign belongs to the wording chosen for
    // Less, so count is given as a positive 5.
    EXPECT_EQ(ReplaceCarUI_UICtrl::Question({.replaceState = Less, .space = 2, .count = 5}),
              LanMgr::GetStr("当前车辆正在{0}号展台展出,置换车辆收益将-{1}%,是否替换到当前位置？", 3, 5));
}

}  // namespace
}  // namespace game
