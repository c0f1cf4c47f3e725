/*
 * Plays the purchase of new places in the workshop and the change of day and night, mostly through
 * the real windows. A purchase runs from a tap on an unbuilt place over the offer and the payment
 * to a countdown, which ends by time or by diamonds and then opens the place; the tests check
 * money, countdown and stored state along that way. Some call a handler or the offer directly,
 * since a disabled button alone would not stop such a call. The day and night tests set the clock
 * shortly before a change of phase and let it run over.
 */
#include "engine/input/Input.h"
#include "engine/render/WorldText.h"
#include "game/data/save/SavePath.h"
#include "game/data/tables/WorkshopTables.h"
#include "game/framework/events/EventMgr.h"
#include "game/framework/scene/GameMgr.h"
#include "game/framework/scene/SceneMgr.h"
#include "game/framework/text/LanMgr.h"
#include "game/support/WorkshopTest.h"
#include "game/workshop/construction/BuildOffer.h"
#include "game/workshop/construction/Construction.h"
#include "game/workshop/construction/UnlockCD_UICtrl.h"
#include "game/workshop/construction/UnlockSpace_UICtrl.h"
#include "game/workshop/daynight/ChangeLightUI_UICtrl.h"
#include "game/workshop/daynight/LightCtrl.h"

namespace game {
namespace {

using GameUtils::NumToList;

class Building : public WorkshopTest {
protected:
    Building() {
        ReopenWithoutTraffic();
        Run(1);
    }

    // Seconds left for the stop, with 0 or less when nothing is being built.
    static int Left() { return Data().GetUnlockCD(WORK_SPACE::STOP); }
    static int Stops() { return Data().workshopData->unlockCarStopIndex; }

    /// Pays for the second stop.
    void OrderStop() {
        // Twice the price, so that a second charge would show: one price has to be left.
        Data().SetMoney(NumToList(2 * Price()));
        Tap("Stop/stop_2");
        EXPECT_EQ(TextOf("UnlockSpaceUI/Content/NameText"), LanMgr::GetStr("停车场{0}号车位", 2));
        Tap("UnlockSpaceUI/Content/UnlockButton");
        ASSERT_TRUE(RunUntilGone("UnlockSpaceUI"));
    }

    // After the launches, whose loading reads the tables anew.
    static const WorkerUnlockConfig& Row() { return *WorkerUnlockConfig::Find(TEST, 1); }
    // The price of the second stop; its row is found under the kind TEST, as place 1 counted from
    // 0.
    static std::int64_t Price() { return Row().Money; }
};

TEST_F(Building, AStopIsPaidOnceAndBuildsOnWhileThePlayerIsAway) {
    OrderStop();
    EXPECT_EQ(Cash(), Price());
    EXPECT_EQ(ItemsShown("UnlockCD"), 1);
    EXPECT_GE(Left(), Row().Time - 3);

    // While it runs, the place offers no second purchase but the countdown.
    Tap("Stop/stop_2");
    EXPECT_TRUE(IsShown("UnlockCDUI"));
    Shot("construction");
    Tap("UnlockCDUI/Content/CloseButton");
    ASSERT_TRUE(RunUntilGone("UnlockCDUI"));
    EXPECT_EQ(Cash(), Price());

    const int before = Left();
    // The time away counts in full, and the short run after it lets the countdown catch up.
    Away(3);
    Run(1.05f);
    EXPECT_LE(Left(), before - 3);
    // The whole building time is longer than what is left, so the stop is due on return.
    Away(Row().Time);
    Run(1.6f);
    EXPECT_EQ(Stops(), 2);
    EXPECT_EQ(ItemsShown("UnlockCD"), 0);
    EXPECT_TRUE(Places(TEST).spaceDatas[1].isUnlock);
    EXPECT_EQ(Stored(SavePath::WORKSHOP).At("unlockCarStopIndex").AsInteger(), 2);
}

TEST_F(Building, AnyUnbuiltPlaceOffersTheNextAndTheFirstBayOfAKindWaitsForItsLevel) {
    Data().SetPopularity(
        GameConfigDataBase::Require<ShengwanLv>(WorkerUnlockConfig::Find(REPAIR, 1)->Level).Shengwang);
    ReopenWithoutTraffic();
    Data().SetMoney(NumToList(1'000'000));
    // The height is taken relative to the icon, so 0 means level with it and a positive value
    // means moved up to make room for the second line.
    const auto descriptionHeight = [] {
        return Find("UnlockSpaceUI/Content/Desc").AnchoredPosition().y -
               Find("UnlockSpaceUI/Content/Icon").AnchoredPosition().y;
    };
    // The third bay is tapped while the second is still missing, so the offer is for the second.
    Tap("Repair/repair_3");
    EXPECT_EQ(TextOf("UnlockSpaceUI/Content/NameText"), "Repair bay 2");
    EXPECT_TRUE(IsShown("UnlockSpaceUI/Content/Desc2"));
    EXPECT_GT(descriptionHeight(), 0) << "above its second line";
    Tap("UnlockSpaceUI/Content/CloseButton");
    ASSERT_TRUE(RunUntilGone("UnlockSpaceUI"));

    // A stop has no second line, and leaves no gap for one.
    Tap("Stop/stop_2");
    EXPECT_FALSE(IsShown("UnlockSpaceUI/Content/Desc2"));
    EXPECT_EQ(descriptionHeight(), 0);
    Tap("UnlockSpaceUI/Content/CloseButton");
    ASSERT_TRUE(RunUntilGone("UnlockSpaceUI"));

    const int paintLevel = GameConfigDataBase::Require<ServiceUnlockConfig>(1).Paint;
    // Had the player this level already, the checks below would prove nothing.
    ASSERT_GT(paintLevel, Data().Level());
    EXPECT_EQ(Places(PAINT).LockGo(0)->At<WorldText>("3DText").text, fmt::format("Lv.{}", paintLevel));
    Tap("Paint/paint_1");
    EXPECT_FALSE(IsShown("UnlockSpaceUI"));
    EXPECT_LE(Data().GetUnlockCD(WORK_SPACE::PAINT), 0) << "nothing is ordered";
}

TEST_F(Building, TheCarShowsLevelGateHoldsAlsoForAPressFromCode) {
    // The table has to be in place before the relaunch that reads it. It asks for level 30 and
    // 5000 coins; the wallet gets far more than that, so only the level can stand in the way.
    UseTable("CarShowUnLookConfig", "id,NeedLevel,NeedMoney,BulidingCd,MaxLevel\n1,30,5000,60,5\n");
    ReopenWithoutTraffic();
    Data().SetMoney(NumToList(1'000'000));
    auto& dialog = Windows().Open<UnlockSpace_UICtrl>("UnlockSpaceUI");
    dialog.Init(WORK_SPACE::CARSHOW);
    const int needLevel = BuildOffer::For(WORK_SPACE::CARSHOW).needLevel;
    ASSERT_GT(needLevel, Data().Level());
    EXPECT_FALSE(Find("UnlockSpaceUI/Content/UnlockButton").Get<Button>()->interactable);

    // Calls the handler past the disabled button, so the handler has to check the level itself and
    // leave both money and window as they were.
    dialog.OnUnlockBtn();
    Run(0.5f);
    EXPECT_EQ(Cash(), 1'000'000);
    EXPECT_LE(Data().GetUnlockCD(WORK_SPACE::CARSHOW), 0);
    EXPECT_EQ(TextOf("content_Text"), LanMgr::GetStr("Level.{0}可创建", needLevel));
    EXPECT_TRUE(IsShown("UnlockSpaceUI/Content"));
}

TEST_F(Building, ABaysLevelNeedIsPartOfItsOfferAndHoldsForAPressFromCode) {
    const BuildOffer offer = BuildOffer::For(WORK_SPACE::REPAIR);
    EXPECT_EQ(offer.needLevel, Data().workshopData->LevelUnlockWorker2(SERVICE_TYPE::REPAIR));
    ASSERT_GT(offer.needLevel, Data().Level());
    Data().SetMoney(NumToList(1'000'000));

    // Money is no obstacle here, so the refusal comes from the level alone.
    EXPECT_EQ(offer.Buy(), Refusal::NeedsLevel);
    EXPECT_EQ(Cash(), 1'000'000);
    EXPECT_LE(Data().GetUnlockCD(WORK_SPACE::REPAIR), 0) << "nothing is ordered";
}

TEST_F(Building, DiamondsFinishABuildingOnceAndOnlyWhileItRuns) {
    // The three values fit 2 diamonds for each started half minute: 61 seconds have three of them,
    // 60 have two and 1 has one.
    EXPECT_EQ(BuildOffer::SkipPrice(61), 6);
    EXPECT_EQ(BuildOffer::SkipPrice(60), 4);
    EXPECT_EQ(BuildOffer::SkipPrice(1), 2);

    OrderStop();
    Tap("Stop/stop_2");
    const int cost = BuildOffer::SkipPrice(Left());
    Data().SetDiamond(cost - 1);
    Tap("UnlockCDUI/Content/UnlockButton");
    EXPECT_EQ(Stops(), 1) << "a diamond short";
    ASSERT_TRUE(RunUntilShown("Shop", 2)) << "the shop offers diamonds";

    Windows().CloseAllUI();
    Run(1);
    // Exactly the price worked out earlier, so ending at 0 also shows that it has not changed
    // since.
    Data().SetDiamond(cost);
    auto& dialog = Windows().Open<UnlockCD_UICtrl>("UnlockCDUI");
    dialog.Init(WORK_SPACE::STOP, Row().Time);
    Tap("UnlockCDUI/Content/UnlockButton");
    EXPECT_EQ(Data().Diamond(), 0);
    EXPECT_EQ(Stops(), 2);
    ASSERT_TRUE(RunUntilGone("UnlockCDUI"));
    Run(1.5f);
    EXPECT_EQ(ItemsShown("UnlockCD"), 0);
    EXPECT_EQ(Left(), 0);

    // A tap that comes after the construction has ended by itself takes nothing.
    Data().SetMoney(NumToList(1'000'000));
    Places(TEST).CreateUnLockCD();
    Data().SetDiamond(100);
    auto& late = Windows().Open<UnlockCD_UICtrl>("UnlockCDUI");
    late.Init(WORK_SPACE::STOP, Left());
    // The spot is taken while the button is still there, then the building ends, and only then
    // does the press land. It must neither cost diamonds nor open a fourth stop.
    const Vec2 button = hand.Reach("UnlockCDUI/Content/UnlockButton");
    game::Construction::DoUnLock(WORK_SPACE::STOP);
    hand.Press(button);
    Run(1);
    EXPECT_EQ(Data().Diamond(), 100);
    EXPECT_EQ(Stops(), 3);
    EXPECT_FALSE(IsShown("UnlockCDUI"));
}

class DayNight : public WorkshopTest {
protected:
    DayNight() {
        // Raises the player to the level that LightCtrl starts from; the relaunch then opens the
        // workshop at that level.
        Data().SetPopularity(GameConfigDataBase::Require<ShengwanLv>(LightCtrl::kFirstLevel).Shengwang);
        ReopenWithoutTraffic();
        EventMgr::Instance().AddListener(EventName::UPDATA_ENTERNIAGHTTIME, &Data(),
                                         [this](NightTimeType phase) { phases.push_back(phase); });
    }

    static float& Clock() { return Data().nightTimeData->curTime; }
    static bool LampsLit() { return GameMgr::Instance().sceneMgr->GetScene("RoadLight")->IsActiveSelf(); }

    std::vector<NightTimeType> phases;
};

TEST_F(DayNight, EachPhaseIsAnnouncedOnceAndTheNightCanBeSkipped) {
    Clock() = 845;  // The dusk has its colour, and holds it until nightfall.
    Run(5);
    // The whole list is compared, so a phase announced twice in these five seconds would fail.
    EXPECT_EQ(phases, std::vector{NightTimeType::Dusk});

    // Two short of 960, where the night is expected, so three seconds are enough to cross over.
    Clock() = 958;
    Run(3);
    EXPECT_EQ(phases.back(), NightTimeType::Night);
    EXPECT_TRUE(LampsLit());
    EXPECT_TRUE(GameMgr::Instance().lightCtrl->GetNightState());

    Input::Current().PressKey(Key{'l'});
    Run(0.1f);
    EXPECT_GT(Clock(), 960) << "the key is for developers";

    auto& skip = Windows().Open<ChangeLightUI_UICtrl>();
    skip.Init();
    Run(0.5f);
    Shot("skip-night");
    // Called directly, with no advertisement played; the callback moves the clock to the start of
    // the day.
    skip.ADCallBack();
    Run(0.5f);
    EXPECT_LT(Clock(), 2);
    EXPECT_EQ(phases.back(), NightTimeType::Dawn);
    EXPECT_FALSE(LampsLit());
    EXPECT_FALSE(IsShown("ChangeLightUI"));
}

TEST_F(DayNight, TheSkipWindowClosesWhenTheNightEndsByItself) {
    // Late in the night, so that the clock starts over while the window is open.
    Clock() = 1438;
    Run(0.2f);
    auto& skip = Windows().Open<ChangeLightUI_UICtrl>();
    skip.Init();
    Run(3);
    EXPECT_EQ(phases.back(), NightTimeType::Dawn);
    EXPECT_FALSE(IsShown("ChangeLightUI"));
}

}  // namespace
}  // namespace game
