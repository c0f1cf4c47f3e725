/*
 * Plays the home screen with simulated taps and simulated time. Each test stores the save entries
 * it needs, launches the game, lets seconds pass, and compares what is on screen with the player's
 * data and with what was written back to the save. Together they cover counters, level-ups, timed
 * bonuses and the rotation of the video offers. The order matters: saved values have to be in
 * place before the launch that reads them.
 */
#include <set>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/save/SavePath.h"
#include "game/data/tables/BusinessTables.h"
#include "game/data/tables/WorkshopTables.h"
#include "game/framework/scene/GameMgr.h"
#include "game/framework/text/LanMgr.h"
#include "game/home/levels/LevelFeatures.h"
#include "game/home/offers/AdBonuses.h"
#include "game/home/offers/AdOffers.h"
#include "game/home/offers/HomeADButton.h"
#include "game/home/screen/HomeRules.h"
#include "game/home/screen/HomeUI_UICtrl.h"
#include "game/services/ads/AdData.h"
#include "game/support/GameTest.h"

namespace game {
namespace {

constexpr std::string_view kTeamDisplay = "AD_TimeContent/AD_Time01";
constexpr std::string_view kDoubleExpDisplay = "AD_TimeContent/AD_Time05";

class HomeScreenTest : public GameTest {
protected:
    /// A player past the opening, on the home screen with no window open.
    void Start(std::uint64_t popularity = 0) {
        // Has to precede the launch, which loads it. The argument is popularity, which decides the
        // level, and not a time.
        Store(SavePath::POPULARITY, std::to_string(popularity));
        LaunchToHomeScreen();
        Run(1);
    }

    static HomeUI_UICtrl& Home() { return *Windows().homeUI; }

    /// The least popularity of that level.
    static std::uint64_t PopularityOf(int level) {
        return GameConfigDataBase::Require<ShengwanLv>(level).Shengwang;
    }
};

TEST_F(HomeScreenTest, ACreditLandsAtOnceAndItsCounterCatchesUpWhenTheIconsArrive) {
    Store(SavePath::DIAMOND, "0");
    Start();
    Home().DiamondTextAnim(50);
    Home().Part_3TextAnim(7);
    EXPECT_EQ(Data().Diamond(), 50);
    EXPECT_EQ(Data().CarPart3(), 7);
    // No frame has run since the credit, so the data is already at 50 while the label still shows
    // the old amount.
    EXPECT_EQ(TextOf("TopFrame03/Text"), "0");
    Run(1.5f);
    EXPECT_EQ(TextOf("TopFrame03/Text"), "50");
    EXPECT_EQ(TextOf("TopFrame04/Text"), "7");
}

TEST_F(HomeScreenTest, ALevelUpCelebratesWhatItOpensAndUnlocksTheButtonsThatWaitedForIt) {
    Start();
    const auto isGrey = [](std::string_view button) { return Find(button).Get<Image>()->grey; };
    EXPECT_TRUE(isGrey("Left/TaskRewardBtn"));
    EXPECT_TRUE(isGrey("Down/RacingButton"));

    // Over several levels at once: one popup, of the last.
    Home().PopularityTextAnim(static_cast<std::int64_t>(std::max<std::uint64_t>(PopularityOf(7), 123)));
    ASSERT_TRUE(RunUntilShown("InfoLevelUp"));
    EXPECT_EQ(TextOf("InfoLevelUp/Content/Center/Level/Text"), std::to_string(Data().Level()));
    // The jump passed several levels, yet a single window stands under the content node.
    EXPECT_EQ(Windows().UIContent->GetAllInChildren<UICtrl>().size(), 1u);
    EXPECT_FALSE(isGrey("Left/TaskRewardBtn"));
    EXPECT_FALSE(isGrey("Down/RacingButton"));
    EXPECT_TRUE(IsShown("Right/Light")) << "the day opens at level 7";
    Run(1);
    EXPECT_EQ(Stored(SavePath::POPULARITY).AsInteger(), static_cast<std::int64_t>(Data().Popularity()));

    // The workshop earns on behind it, and its bars follow.
    const std::string before = TextOf("InfoLevelUp/Content/Center/Exp/Text");
    // Changes the data directly, without the home screen's counter animations, so the popup has to
    // pick up the new values by itself.
    Data().SetPopularity(Data().Popularity() + 2);
    Data().SetMoney(GameUtils::NumToList(1234));
    Run(0.5f);
    EXPECT_NE(TextOf("InfoLevelUp/Content/Center/Exp/Text"), before);
    EXPECT_EQ(TextOf("InfoLevelUp/Content/Center/Exp/Text"), Data().LevelPrgStr());
    EXPECT_EQ(TextOf("InfoLevelUp/Content/Center/Money/Sprite/Money"), "1234");

    // A level that opens nothing has no popup.
    Windows().CloseAllUI();
    Run(1);
    // Finds the next level without features. Levels skipped on the way may have some, which does
    // not matter because a jump is celebrated by its last level only.
    int quiet = Data().Level() + 1;
    while (!FeaturesOfLevel(quiet).empty()) ++quiet;
    // Credits exactly the difference to the threshold, so the player lands on that level and not
    // beyond it.
    Home().PopularityTextAnim(static_cast<std::int64_t>(PopularityOf(quiet) - Data().Popularity()));
    Run(1);
    EXPECT_EQ(Data().Level(), quiet);
    EXPECT_FALSE(IsShown("InfoLevelUp"));
}

TEST_F(HomeScreenTest, TheLevelIconShowsWhatTheNextLevelOpens) {
    Start();
    // Stops at the first level whose successor opens something, as the window describes the level
    // after the current one.
    int level = 1;
    while (FeaturesOfLevel(level + 1).empty()) ++level;
    Data().SetPopularity(PopularityOf(level));
    Run(1);
    // Reaching the level may itself have opened a popup, which would cover the icon to be tapped.
    Windows().CloseAllUI();
    Run(1);
    ASSERT_EQ(Data().Level(), level);
    Tap("TopFrame01/Image");
    ASSERT_TRUE(RunUntilShown("InfoLevelNow/Content/Center/Unlock"));
    EXPECT_EQ(TextOf("InfoLevelNow/Content/Center/Level/Text"), std::to_string(level));
    EXPECT_EQ(TextOf("InfoLevelNow/Content/Center/Unlock/Text"), fmt::format("Lv.{} unlocks", level + 1));
    const std::vector<LevelFeature> features = FeaturesOfLevel(level + 1);
    for (std::size_t i = 0; i < features.size(); ++i) {
        // The list entries are named by their index, so feature 0 is looked up under the node 0.
        EXPECT_EQ(TextOf(fmt::format("Unlock/ScrollView/Viewport/Content/{}/Text", i)),
                  LanMgr::GetStr(features[i].key));
    }
}

TEST_F(HomeScreenTest, TheSignInDotShowsWhileADayWaitsToBeClaimed) {
    Start(3000);
    EXPECT_TRUE(IsShown("Left/TaskRewardBtn/TipsImage")) << "the window was closed unanswered";
    Tap("Left/TaskRewardBtn");
    Tap("TaskRewardUI/Content/Claim");
    Run(1);
    EXPECT_FALSE(IsShown("Left/TaskRewardBtn/TipsImage"));
}

TEST_F(HomeScreenTest, TheWarehouseDeliversEveryMinuteAndTheHuntCountsItsCooldownDown) {
    Store(SavePath::WORKSHOP, R"({"partLv": 3})");
    Store(SavePath::CAR_PART, "0");
    // The hunt is ready 90 seconds from now. The start uses up a little of that, so only the
    // minutes are compared, and 60 + 32 seconds later the countdown has run out.
    Store(SavePath::PLAYER_DATA,
          fmt::format(R"({{"huntTime": "{}"}})", machine.application->now.AddSeconds(90).ToString()));
    Start();
    EXPECT_EQ(TextOf("Down/Store_Flop/Text").substr(0, 3), "01:");
    Run(60);
    // One minute at part level 3 delivers 3 parts, to the data and to the save alike.
    EXPECT_EQ(Data().CarPart3(), 3);
    EXPECT_EQ(Stored(SavePath::CAR_PART).AsInteger(), 3);
    Run(32);
    EXPECT_FALSE(IsShown("Down/Store_Flop/Text"));
}

TEST_F(HomeScreenTest, EveryRunningBonusShowsItsOwnTimeLeftEndsOnTimeAndRunsOnAfterARestart) {
    // The stored number counts seconds already used: with 100 gone and one more passed in the
    // start, 03:19 remains, which fits a run of 300 seconds.
    Store(SavePath::ADDATA_DATA, R"({"hasSpeedBuff": true, "speedBuffTimes": 100})");
    Start();
    EXPECT_EQ(TextOf(kDoubleExpDisplay), "03:19");
    EXPECT_FALSE(IsShown(kTeamDisplay));

    EventMgr::Instance().DispatchEvent(EventName::AD_TEAM);
    Step();
    EXPECT_EQ(TextOf(kTeamDisplay), "02:00");
    // The last digit is left out because the step may have taken the countdown across a second.
    EXPECT_EQ(TextOf(kDoubleExpDisplay).substr(0, 4), "03:1") << "each bonus keeps its own countdown";
    EXPECT_TRUE(GameMgr::Instance().IsAdTeam());

    // Team work runs on by the clock while the game is closed.
    machine.application->now = machine.application->now.AddSeconds(60);
    // A second launch stands for the restart and loads what the first one saved. Of the 120
    // seconds of team work 60 passed while closed, so a little under a minute is left.
    Launch();
    Windows().CloseAllUI();
    Run(1);
    EXPECT_TRUE(GameMgr::Instance().IsAdTeam());
    EXPECT_EQ(TextOf(kTeamDisplay).substr(0, 4), "00:5");

    Run(60);
    EXPECT_FALSE(GameMgr::Instance().IsAdTeam());
    EXPECT_FALSE(IsShown(kTeamDisplay));
    ASSERT_TRUE(IsShown(kDoubleExpDisplay)) << "the double experience still runs";
    EXPECT_TRUE(Data().adData->hasSpeedBuff);
    // Fewer than 150 of the 199 seconds are left by now, so this outlasts the double experience.
    Run(150);
    EXPECT_FALSE(Data().adData->hasSpeedBuff);
    EXPECT_FALSE(IsShown(kDoubleExpDisplay));
    EXPECT_FALSE(Stored(SavePath::ADDATA_DATA).At("hasSpeedBuff").AsBool());
}

TEST_F(HomeScreenTest, AllFiveBonusesCanRunAtOnceAndEachCountsDown) {
    Start();
    constexpr AdBonus kAll[] = {AdBonus::TeamWork, AdBonus::DoubleCheckout, AdBonus::Convoy,
                                AdBonus::DoubleExp, AdBonus::DoubleMoney};
    // Five different lengths, from 60 to 300 seconds, so a countdown shared by two bonuses would
    // show up as a missing entry in the set. A single step follows, too short to change the
    // labels.
    for (int i = 0; i < 5; ++i) Home().bonuses->Start(kAll[i], 60 * (i + 1));
    Step();
    std::set<std::string> shown;
    for (const Ref<Node>& pill : Find("AD_TimeContent").Children()) {
        if (pill->IsActiveSelf()) shown.insert(pill->At<Text>("Text").text);
    }
    EXPECT_EQ(shown, (std::set<std::string>{"01:00", "02:00", "03:00", "04:00", "05:00"}));
}

TEST_F(HomeScreenTest, TheTwoOfferButtonsTakeTurnsAndNeverShowTheSameOffer) {
    Store(SavePath::PLAYER_DATA, R"({"guideData": {"isStart": true, "isAD": true}})");
    Start(3000);
    const AdOffers& offers = *Home().offers;
    int shown = 0;
    int named = 0;
    for (int second = 0; second < 600; ++second) {
        Run(1);
        const auto& one = offers.homeADButton1->adIndex;
        const auto& two = offers.homeADButton2->adIndex;
        // Counts the buttons that hold an offer, 0 to 2 each second. The totals checked after the
        // loop make sure that the comparisons inside it really took place.
        shown += one.has_value() + two.has_value();
        if (one && two) {
            ASSERT_NE(*one, *two) << second;
        }
        // Each button names its offer.
        if (one && IsShown("Right/GamesAD01/GamesAD/Label")) {
            constexpr std::array kNames{"Investor", "Team work", "2x checkout", "Convoy"};
            // The offer's enum value is the index into the names, so their order has to follow the
            // enum. An offer outside the four makes at() throw.
            EXPECT_EQ(TextOf("Right/GamesAD01/GamesAD/Label"), kNames.at(static_cast<int>(*one)));
            ++named;
        }
    }
    EXPECT_GT(shown, 0);
    EXPECT_GT(named, 0);
}

TEST_F(HomeScreenTest, AConvoyOpensTheOffersThatSuitItAndReturnsTheOneItDisplaced) {
    Start();
    AdOffers& offers = *Home().offers;
    // GetADIndex with an argument takes that offer out of the pool, so the investor offer is now
    // held by the first button only.
    offers.homeADButton1->SelfDrivingTime(offers.GetADIndex(AdOffer::Investor));
    Home().OnSelfDriving(true);
    EXPECT_EQ(offers.homeADButton1->adIndex, AdOffer::TeamWork);
    EXPECT_EQ(offers.homeADButton2->adIndex, AdOffer::DoubleCheckout);
    // Drawing removes an offer from the pool. With team work and double checkout on the buttons,
    // the displaced investor offer is the only one to draw, and the second draw finds nothing.
    EXPECT_EQ(offers.GetADIndex(), AdOffer::Investor);
    EXPECT_EQ(offers.GetADIndex(), std::nullopt);

    EXPECT_TRUE(GameMgr::Instance().isAdSelfDriving);
    EXPECT_TRUE(IsShown("AD_TimeContent/AD_Time04"));
    // The convoy is in the save while it still runs, not only once it has ended.
    EXPECT_FALSE(Stored(SavePath::PLAYER_DATA).At("adSelfdrivingTime").IsNull());
    Run(121);
    EXPECT_FALSE(GameMgr::Instance().isAdSelfDriving);
    EXPECT_FALSE(IsShown("AD_TimeContent/AD_Time04"));
}

TEST_F(HomeScreenTest, AConvoyOfferClosedWithoutAnAnswerComesBackLater) {
    // 60 is popularity here, while the numbers passed to RunUntilShown below limit the waiting
    // time.
    Start(60);
    ASSERT_TRUE(RunUntilShown("Motorcade/Group/BG", 20));
    Tap("Motorcade/Group/BG");
    ASSERT_TRUE(RunUntilShown("AD_PopupUI"));
    Windows().CloseAllUI();
    ASSERT_TRUE(RunUntilGone("AD_PopupUI"));
    EXPECT_FALSE(IsShown("Motorcade/Group/BG"));
    EXPECT_TRUE(RunUntilShown("Motorcade/Group/BG", 25));
}

TEST_F(HomeScreenTest, ABuffButtonComesEveryMinuteUnlessItsBuffRuns) {
    // With double experience already running, only the first of the two buttons may come after the
    // minute.
    Store(SavePath::ADDATA_DATA, R"({"hasSpeedBuff": true})");
    Start(3000);
    EXPECT_FALSE(IsShown("Right/GamesAD01"));
    Run(60);
    EXPECT_FALSE(IsShown("Right/GamesAD02")) << "double experience runs";
    Tap("Right/GamesAD01");
    Tap("AD_BuffUI/Content/adButton");
    // The card has to appear and go again before the buff window closes and the reward counts, so
    // these waits follow that order.
    ASSERT_TRUE(RunUntilShown("AdCard", 2));
    ASSERT_TRUE(RunUntilGone("AdCard"));
    ASSERT_TRUE(RunUntilGone("AD_BuffUI"));
    EXPECT_TRUE(Data().adData->hasMoneyBuff);
    EXPECT_FALSE(IsShown("Right/GamesAD01"));
    EXPECT_TRUE(IsShown("AD_TimeContent/AD_Time02"));
    EXPECT_TRUE(Stored(SavePath::ADDATA_DATA).At("hasMoneyBuff").AsBool());
}

TEST_F(HomeScreenTest, AnOperationsBadgeShowsAPercentageOrHoursWithOneDecimal) {
    Start();
    // Type 3 holds minutes and is shown in hours, 90 / 60 = 1.5, with the decimal kept even in
    // 2.0. Percentages drop it when it is zero.
    const struct {
        std::string_view type;
        float value;
        std::string_view text;
    } cases[] = {{"1", 20, "+20%"}, {"4", 7.5f, "+7.5%"}, {"3", 120, "+2.0h"}, {"3", 90, "+1.5h"}};
    for (const auto& [type, value, text] : cases) {
        OperationCenterConfig member;
        member.AdditionBuffType = type;
        member.AdditionBuffValue = value;
        EXPECT_EQ(HomeRules::BadgeText(member), text);
    }
}

}  // namespace
}  // namespace game
