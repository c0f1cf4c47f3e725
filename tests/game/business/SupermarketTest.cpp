/*
 * Drives the supermarket through the running game, by taps and elapsed time, and checks the
 * screen, the live objects and the save. The fixture's constructor gives money and popularity and
 * then reopens the game, so a test begins with an unbuilt market and no window open. Tests that
 * need the building call Build, which goes through the sign and the unlock window and takes the
 * price from the cash. After a relaunch the tests read the same values again, which shows that
 * they came back from the save.
 */
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/business/buildings/MarketCtrl.h"
#include "game/business/buildings/OtherBuildData.h"
#include "game/data/GameConfig.h"
#include "game/data/save/SavePath.h"
#include "game/data/tables/BusinessTables.h"
#include "game/framework/camera/CameraCtrl.h"
#include "game/framework/scene/GameMgr.h"
#include "game/support/WorkshopTest.h"
#include "game/usedcar/building/UsedCarCtrl.h"
#include "game/workshop/construction/AddBuild_OnClick.h"
#include "game/workshop/places/WorkSpaceMgr.h"

namespace game {
namespace {

class Supermarket : public WorkshopTest {
protected:
    // Money and popularity are set before the restart, so the reopened scene already starts with
    // them. Cash checks in the tests count down from kCash.
    Supermarket() {
        Data().SetMoney(GameUtils::NumToList(kCash));
        Data().SetPopularity(kGate);
        Restart();
    }

    // Closing the windows takes some frames, so the wait goes on until UIContent has no children.
    // A window left open could take the taps meant for the street.
    void Restart() {
        ReopenWithoutTraffic();
        Run(1.5f);
        Windows().CloseAllUI();
        ASSERT_TRUE(RunUntil([] { return Windows().UIContent->ChildCount() == 0; }, 2));
    }

    static SpecialBuidData& Record() { return Data().otherBuildData->autoPartsMarketData; }
    static MarketCtrl& Market() { return *WorkSpaceMgr::Instance().marketCtrl; }
    static bool IsBuilt() { return IsShown("Supermarket/UnLock") && !IsShown("Supermarket/Lock"); }

    /// Brings the supermarket onto the screen.
    void LookAtIt() {
        GameMgr::Instance().cameraCtrl->MoveTo(Find("Market").Position(), 0.2f);
        Run(0.5f);
    }

    // Sets the popularity again because a test may have lowered it: the first one comes here with
    // 109. Ends only when the UnLock model is shown and the Lock model is hidden.
    void Build() {
        Data().SetPopularity(kGate);
        LookAtIt();
        Tap("Market/Market_Add_Build");
        ASSERT_TRUE(RunUntilShown("UnlockSpaceUI/Content/UnlockButton"));
        Tap("UnlockSpaceUI/Content/UnlockButton");
        ASSERT_TRUE(RunUntil([] { return IsBuilt(); }, 2));
    }

    // The sign's boundary value: the first test expects a refusal at 109 and an unlock window at
    // 110.
    static constexpr std::uint64_t kGate = 110;
    static constexpr std::int64_t kCash = 10'000'000;
};

TEST_F(Supermarket, IsBuiltFromItsSignAtItsPopularityAndStaysBuiltAfterACrash) {
    // The sign shows from the start; below the gate its tap only names the popularity.
    EXPECT_TRUE(IsShown("Market/Market_Add_Build"));
    EXPECT_FALSE(IsBuilt());
    Data().SetPopularity(kGate - 1);
    LookAtIt();
    Tap("Market/Market_Add_Build");
    Run(0.5f);
    EXPECT_FALSE(Windows().HasUI("UnlockSpaceUI"));

    Build();
    EXPECT_EQ(Cash(), kCash - GameConfig::Instance().unlockUsedcarMarketNeedMoney);
    EXPECT_FALSE(IsShown("Market/Market_Add_Build"));
    EXPECT_TRUE(Stored(SavePath::OTHERBUILD_DATA)["autoPartsMarketData"]["isUnlock"].AsBool());

    // From here the game runs on what was stored, so a price charged twice or a building not saved
    // would show.
    Relaunch();
    LaunchWithoutTraffic();
    Run(1.5f);
    EXPECT_TRUE(IsBuilt());
    EXPECT_EQ(Cash(), kCash - GameConfig::Instance().unlockUsedcarMarketNeedMoney);
    EXPECT_FALSE(IsShown("Market/Market_Add_Build"));
}

TEST_F(Supermarket, ABuildSignOfAKindWithoutAGateOfItsOwnWaitsForTheRacingsPopularity) {
    const GameConfig& config = GameConfig::Instance();
    // The last two rows expect the same gate: PARTHOUSE and NONE have no value of their own and
    // fall back to the one for racing.
    const std::pair<WORK_SPACE, int> gates[] = {
        {WORK_SPACE::GASSTATION, config.unlockGasStationNeedPopularty},
        {WORK_SPACE::AUTOPARTSMARKET, config.unlockMarketNeedPopularty},
        {WORK_SPACE::USEDCARROOM, config.unlockUsedCarMarketNeedPopularty},
        {WORK_SPACE::PARTHOUSE, config.unlockRacingNeedPopularty},
        {WORK_SPACE::NONE, config.unlockRacingNeedPopularty},
    };
    for (const auto& [space, gate] : gates) {
        EXPECT_EQ(AddBuild_OnClick::NeedPopularity(space), static_cast<std::uint64_t>(gate))
            << static_cast<int>(space);
    }
}

TEST_F(Supermarket, AShoppersCarOnceStartedDrivesInStaysAndDrivesOnAndTheNextOneFollows) {
    const Ref<Node> door = GameMgr::Instance().FindCarPath("market_in");
    ASSERT_TRUE(door && door->ChildCount() > 0);
    // The last node of the path is where the car stops, so its position marks the door.
    const Vec3 doorway = door->Child(door->ChildCount() - 1).Position();
    // Passing traffic has cars of the same kind: a shopper is one that has reached the market.
    const auto atTheDoor = [doorway] {
        for (const Ref<UsedCarCtrl>& car : Scene::Current().Top().GetAllInChildren<UsedCarCtrl>()) {
            if (glm::distance(car->GetNode().Position(), doorway) < 0.5f) return Ref<Node>(&car->GetNode());
        }
        return Ref<Node>();
    };

    Market().CarToMarket();
    Ref<Node> shopper;
    // The lambda assigns as it tests, so the car found is kept in shopper and can be followed
    // after it leaves the door.
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(shopper = atTheDoor()); }, 60));
    // 2.5 s stays below the 3 s minimum, so the same car must still be there.
    Run(2.5f);
    EXPECT_EQ(atTheDoor(), shopper) << "it stays at least 3 s";
    ASSERT_TRUE(RunUntil([&] { return !shopper->IsActive(); }, 90)) << "back to the pool";
    EXPECT_TRUE(RunUntil([&] { return static_cast<bool>(atTheDoor()); }, 60)) << "the next one";
}

TEST_F(Supermarket, EarnsEveryTenSecondsUpToItsLimitAndACollectionPaysOnce) {
    Build();
    const AutoPartsMarketConfig& row = MarketCtrl::Row();
    // The extra 0.2 s carries the run past the first tick but well short of the second, so exactly
    // one payment is expected.
    Run(SpecialBuildBase::kTick + 0.2f);
    EXPECT_EQ(Record().money, row.GetMoney);
    // The bubble follows every tick.
    ASSERT_TRUE(Market().spaceMoney->GetNode().IsActive());
    EXPECT_EQ(Market().spaceMoney->Money(), Market().Money());

    // The limit is counted in ticks: Stage 0 allows 30 payments, Stage 1 allows 60. Running five
    // ticks more shows that the pile stops growing there.
    const int limit = row.Stage * 30 + 30;
    Run(SpecialBuildBase::kTick * static_cast<float>(limit + 5));
    EXPECT_TRUE(Market().IsMoneyFull());
    EXPECT_EQ(Record().money, row.GetMoney * limit);

    // Cash and pile are both read before collecting, since the collection empties the pile.
    const std::int64_t before = Cash();
    const std::int64_t pile = Market().Money();
    Market().spaceMoney->OnGetMoney();
    Run(0.1f);
    EXPECT_EQ(Cash(), before + pile);
    EXPECT_EQ(Record().money, 0);
    EXPECT_EQ(Stored(SavePath::OTHERBUILD_DATA)["autoPartsMarketData"]["money"].AsInteger(), 0);

    // A crash right after the collection neither pays the pile again nor loses the money.
    Relaunch();
    LaunchWithoutTraffic();
    Run(1.5f);
    EXPECT_EQ(Cash(), before + pile);
    EXPECT_EQ(Record().money, 0);
    EXPECT_FALSE(Market().spaceMoney->GetNode().IsActive());
}

TEST_F(Supermarket, ItsPanelLevelsUpOnATapAndAgainAndAgainWhileHeld) {
    Build();
    Run(0.5f);
    Tap("Market/OnClick");
    ASSERT_TRUE(RunUntilShown("MarketUI/Content/Lvup/Item/LvButton"));
    Run(0.5f);
    // Read before the tap, because the tap raises levelIndex and the price checked is that of the
    // level being left.
    const std::int64_t price = MarketCtrl::Row().NeedMoney;
    Tap("MarketUI/Content/Lvup/Item/LvButton");
    Run(0.1f);
    EXPECT_EQ(Record().levelIndex, 1);
    EXPECT_EQ(Cash(), kCash - GameConfig::Instance().unlockUsedcarMarketNeedMoney - price);
    // levelIndex counts from 0 and the panel from 1, so index 1 reads as 2.
    EXPECT_EQ(TextOf("MarketUI/Content/Lvup/Item/Progress/Text"), "2/10");

    // Held: the first repeat after a second, then one every tenth of a second, up to the top.
    hand.TapAt(hand.Reach("MarketUI/Content/Lvup/Item/LvButton"), 1.35);
    const int rows = static_cast<int>(Data().autoPartsMarketConfigs.size());
    EXPECT_GE(Record().levelIndex, std::min(rows - 1, 4));
    Run(0.5f);
    if (Record().levelIndex == rows - 1) {
        EXPECT_TRUE(IsShown("MarketUI/Content/Lvup/Item/Spend/Max"));
    }
}

}  // namespace
}  // namespace game
