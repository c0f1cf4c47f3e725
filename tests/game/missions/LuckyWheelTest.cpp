#include <cmath>

#include "engine/json/JsonFields.h"
#include "engine/ui/Button.h"
#include "game/data/save/SavePath.h"
#include "game/missions/records/LuckyData.h"
#include "game/missions/records/TaskScheduleData.h"
#include "game/missions/wheel/Award.h"
#include "game/missions/wheel/LuckyTurntable_UICtrl.h"
#include "game/missions/wheel/WheelSpin.h"
#include "game/support/GameTest.h"
#include "game/usedcar/story/TaskData.h"
#include "game/workshop/records/WorkshopData.h"

namespace game {
namespace {

// Whatever the frame's length, the speed it starts from and the prize, the wheel comes to rest exactly on
// the prize's sector, within the ten seconds that a spin may take. A frame of 1/28 s lands the slowing
// speed exactly on the least one, and a long frame would take it past it.
TEST(WheelSpinTest, StopsExactlyOnThePrizeWhateverTheFrame) {
    for (const Seconds frame : {1 / 30.0f, 1 / 28.0f, 1 / 20.0f, 1 / 3.0f}) {
        WheelSpin spin;
        Quat rotation = kNoRotation;
        for (int index = 0; index < 6; ++index) {
            SCOPED_TRACE(testing::Message() << "a frame of " << frame << " s, sector " << index);
            spin.Start(index);
            int frames = 0;
            bool lampsAlternate = false;
            const bool firstLamp = spin.IsFirstLampLit();
            Seconds run = frame;
            while (!spin.Step(rotation, frame) && frames < 100 * 30) {
                ++frames;
                run += frame;
                lampsAlternate |= spin.IsFirstLampLit() != firstLamp;
            }
            EXPECT_FALSE(spin.IsTurning());
            // The stopping frame's lamps still follow the time the spin ran.
            EXPECT_EQ(spin.IsFirstLampLit(),
                      static_cast<int>(std::floor(run / WheelSpin::kLampStep)) % 2 == 0);
            EXPECT_LE(frames, 320);
            EXPECT_EQ(rotation, WheelSpin::StopRotation(index));
            EXPECT_GE(spin.Speed(), WheelSpin::minSpeedValue);
            EXPECT_TRUE(lampsAlternate || frame > 0.1f);
        }
    }
    EXPECT_NEAR(Angle(WheelSpin::StopRotation(0), FromEuler({0, 0, -30})), 0, 1e-3f);
    EXPECT_NEAR(Angle(WheelSpin::StopRotation(5), FromEuler({0, 0, 270})), 0, 1e-3f);
}

// At rest it waits five seconds, then drifts clockwise at 20 degrees a second.
TEST(WheelSpinTest, DriftsClockwiseAfterFiveIdleSeconds) {
    WheelSpin spin;
    Quat rotation = kNoRotation;
    for (int frame = 0; frame < 150; ++frame) spin.Step(rotation, kFrameTime);
    EXPECT_EQ(rotation, kNoRotation);
    for (int frame = 0; frame < 30; ++frame) spin.Step(rotation, kFrameTime);
    EXPECT_NEAR(Angle(rotation, FromEuler({0, 0, -20})), 0, 0.05f);
}

using LuckyDataTest = DataTest;

// The day turns at local midnight, also between two years, and never backwards; a spin still owed
// survives the turn of the day.
TEST_F(LuckyDataTest, ANewLocalDateStartsTheCountersAgain) {
    struct Case {
        DateTime last, now;
        bool isNewDay;
    };
    for (const Case day : {Case{{2026, 12, 31, 23, 59, 59}, {2027, 1, 1, 0, 0, 0}, true},
                           {{2026, 5, 1, 0, 0, 0}, {2026, 5, 1, 23, 59, 59}, false},
                           {{2026, 5, 1, 10}, {2026, 5, 2, 9}, true},
                           {{2026, 5, 2, 10}, {2026, 5, 1, 9}, false}}) {
        SCOPED_TRACE(day.now.ToString());
        LuckyData lucky{.chanceNum = 2, .updateTime = day.last, .adCount = 4};
        lucky.Owe(3, TurnState::Diam);
        lucky.Open(4, day.now);
        EXPECT_EQ(lucky.chanceNum, day.isNewDay ? 0 : 2);
        EXPECT_EQ(lucky.adCount, day.isNewDay ? 0 : 4);
        EXPECT_EQ(lucky.updateTime, day.isNewDay ? day.now : day.last);
        EXPECT_EQ(lucky.owedIndex, 3);
        EXPECT_EQ(lucky.owedState, TurnState::Diam);
    }
}

// The day's first spin has no wait; later ones wait the row's minutes from the last spin. Spins move on
// through the price rows and stay on the last; only a video spin counts towards the ten a day.
TEST_F(LuckyDataTest, CooldownPriceRowAndVideoCount) {
    const DateTime now{2026, 5, 1, 10};
    LuckyData lucky{.updateTime = now.AddMinutes(-3)};
    EXPECT_EQ(lucky.CooldownLeft(5, now), 0);
    lucky.chanceNum = 1;
    EXPECT_DOUBLE_EQ(lucky.CooldownLeft(5, now), 120);
    EXPECT_EQ(lucky.CooldownLeft(3, now), 0);
    EXPECT_EQ(lucky.CooldownLeft(2, now), 0);

    lucky = LuckyData{.chanceNum = 5};
    lucky.Open(3, now);
    EXPECT_EQ(lucky.chanceNum, 2);
    for (const TurnState paid : {TurnState::AD, TurnState::Diam, TurnState::AD}) {
        lucky.Owe(0, paid);
        lucky.Count(3, now);
    }
    EXPECT_EQ(lucky.chanceNum, 2);
    EXPECT_EQ(lucky.adCount, 2);
    EXPECT_FALSE(lucky.IsOwed());
    lucky.adCount = LuckyData::kAdLimit;
    EXPECT_FALSE(lucky.CanWatchAd());
}

// Minutes of income are a single-precision product, rounded up: 0.1 x 10 is 1 in single precision and
// a little over 1 in double. Counts are truncated; amounts are written in their shortest form.
TEST(AwardTest, AmountsAndTexts) {
    EXPECT_EQ(Award(AWARD_TYPE::MONEY, 0.1f, 0).Amount(10), 1);
    EXPECT_EQ(Award(AWARD_TYPE::EXP, 1.5f, 0).Amount(3), 5);
    EXPECT_EQ(Award(AWARD_TYPE::MONEY, 30, 0).Amount(0), 0);
    EXPECT_EQ(Award(AWARD_TYPE::DIAMOND, 2.5f, 0).Amount(1000), 2);
    EXPECT_EQ(Award(AWARD_TYPE::PART_3, 5, 0).Amount(1000), 5);
    EXPECT_EQ(Award(AWARD_TYPE::CAR, 3, 0).NumText(), "3");
    EXPECT_EQ(Award(AWARD_TYPE::EXP, 2.5f, 0).NumText(), "2.5");
    EXPECT_THROW(Award::FromRow({.RewardType = 6}, 0), std::invalid_argument);
}

class LuckyWheelTest : public GameTest {
protected:
    /// Every prize row but `index` weighs nothing.
    void OnlyPrize(int index, int type, std::string_view amount) {
        std::string rows = "id,RewardType,RewardTextShowType,Weight\n";
        for (int row = 0; row < 6; ++row)
            rows += row == index ? fmt::format("{},{},{},5\n", row + 1, type, amount)
                                 : fmt::format("{},2,1,0\n", row + 1);
        UseTable("LuckyTurntableRewordConfig", rows);
    }
    LuckyTurntable_UICtrl& OpenWheel() {
        LaunchToHomeScreen();
        Tap("Left/RainbowVeiw");
        EXPECT_TRUE(RunUntilShown("LuckyTurntableUI/Content/Diamond_Button"));
        Run(0.5);
        return Find("LuckyTurntableUI").At<LuckyTurntable_UICtrl>(".");
    }
    static Quat WheelRotation() { return Find("LuckyTurntableUI/Content/Turntable").LocalRotation(); }
    LuckyData Lucky() const {
        LuckyData lucky;
        engine::ReadJson(Stored(SavePath::LUCKY_DATA), lucky);
        return lucky;
    }
};

// A diamond spin takes the first row's price and saves it with the prize owed; the wheel hides its
// buttons, stops on the only prize that weighs anything and pays it; the sector under the pointer is
// the prize's, and the next spin costs the next row's price.
TEST_F(LuckyWheelTest, ADiamondSpinStopsOnThePrizeAndPaysIt) {
    OnlyPrize(2, 2, "7");
    Store(SavePath::DIAMOND, "100");
    LuckyTurntable_UICtrl& wheel = OpenWheel();
    Shot("wheel");
    EXPECT_EQ(TextOf("LuckyTurntableUI/Content/Diamond_Button/Text"), "10");
    Tap("LuckyTurntableUI/Content/Diamond_Button");
    EXPECT_TRUE(wheel.IsTurning());
    EXPECT_FALSE(IsShown("LuckyTurntableUI/Content/CloseButton"));
    EXPECT_FALSE(IsShown("LuckyTurntableUI/Content/AD_Button"));
    Step();
    EXPECT_EQ(Stored(SavePath::DIAMOND).AsNumber(), 90);
    EXPECT_EQ(Lucky().owedIndex, 2);

    ASSERT_TRUE(RunUntil([&] { return !wheel.IsTurning(); }, 11));
    EXPECT_EQ(WheelRotation(), WheelSpin::StopRotation(2));
    const Vec3 center = Find("LuckyTurntableUI/Content/Turntable").Position();
    const Vec3 prize = Find("LuckyTurntableUI/Content/Turntable/Sector_3/Bg/Reward").Position();
    EXPECT_NEAR(prize.x, center.x, 1e-3f);
    EXPECT_GT(prize.y, center.y);
    Step();
    EXPECT_EQ(Data().Diamond(), 97);
    EXPECT_EQ(Stored(SavePath::DIAMOND).AsNumber(), 97);
    EXPECT_FALSE(Lucky().IsOwed());
    EXPECT_EQ(Lucky().chanceNum, 1);
    EXPECT_EQ(Lucky().adCount, 0);
    EXPECT_TRUE(IsShown("LuckyTurntableUI/Content/CloseButton"));
    EXPECT_EQ(TextOf("LuckyTurntableUI/Content/Diamond_Button/Text"), "20");
}

// A video spin counts towards the ten; the next one waits the row's minutes while a diamond spin does
// not, and the ad button shows the wait. A car prize joins the owned cars even when owned already.
TEST_F(LuckyWheelTest, AVideoSpinCountsAndTheNextOneWaits) {
    OnlyPrize(5, 3, "1");
    LuckyTurntable_UICtrl& wheel = OpenWheel();
    const std::size_t cars = Data().taskData->tasks.size();
    Tap("LuckyTurntableUI/Content/AD_Button");
    ASSERT_TRUE(RunUntil([&] { return wheel.IsTurning(); }, 40));
    ASSERT_TRUE(RunUntilShown("HandbookUnLookInfoUI/Content/OkButton", 11));
    EXPECT_EQ(Data().taskData->tasks.size(), cars + 1);
    EXPECT_EQ(Data().taskData->tasks.back()->carId, 1);
    EXPECT_EQ(Data().taskData->tasks.back()->TaskId, "999");
    Tap("HandbookUnLookInfoUI/Content/OkButton");
    ASSERT_TRUE(RunUntilGone("HandbookUnLookInfoUI"));
    EXPECT_EQ(Lucky().adCount, 1);
    EXPECT_EQ(TextOf("LuckyTurntableUI/Content/AD_Button/AdCountText"), "1/10");
    EXPECT_TRUE(IsShown("LuckyTurntableUI/Content/AD_Button/Bg2"));
    EXPECT_EQ(TextOf("LuckyTurntableUI/Content/AD_Button/TimeText"), "00:04:59");
    wheel.StartTurn();
    Step();
    EXPECT_FALSE(wheel.IsTurning());
    Run(5 * 60);
    EXPECT_TRUE(IsShown("LuckyTurntableUI/Content/AD_Button/Bg"));
    EXPECT_EQ(TextOf("LuckyTurntableUI/Content/AD_Button/TimeText"), "");
}

// With the ten videos of the day watched, the ad button stays hidden and the diamond button keeps its
// place until a spin, after which it stands in the middle.
TEST_F(LuckyWheelTest, TheAdLimitHidesTheAdButtonAndCentresTheDiamondsAfterASpin) {
    OnlyPrize(0, 5, "3");
    Store(SavePath::DIAMOND, "100");
    Store(SavePath::LUCKY_DATA, R"({"chanceNum": 1, "adCount": 10, "updateTime": "2026-05-01T09:00:00"})");
    LuckyTurntable_UICtrl& wheel = OpenWheel();
    EXPECT_FALSE(IsShown("LuckyTurntableUI/Content/AD_Button"));
    const float templateX = Find("LuckyTurntableUI/Content/Diamond_Button").LocalPosition().x;
    EXPECT_GT(templateX, 0);
    Tap("LuckyTurntableUI/Content/Diamond_Button");
    ASSERT_TRUE(RunUntil([&] { return !wheel.IsTurning(); }, 11));
    EXPECT_FALSE(IsShown("LuckyTurntableUI/Content/AD_Button"));
    EXPECT_EQ(Find("LuckyTurntableUI/Content/Diamond_Button").LocalPosition().x, 0);
    EXPECT_EQ(Data().CarPart3(), 3);
    EXPECT_EQ(Lucky().adCount, 10);
}

// However a spin is cut off, its prize is paid once: a close of every window pays it at once, a crash
// leaves it owed and the next opening pays it, and a closing window takes no diamonds.
TEST_F(LuckyWheelTest, ASpinCutOffIsPaidOnce) {
    OnlyPrize(4, 2, "7");
    Store(SavePath::DIAMOND, "100");
    OpenWheel();
    Tap("LuckyTurntableUI/Content/Diamond_Button");
    Run(1);
    Windows().CloseAllUI();
    Step();
    EXPECT_EQ(Stored(SavePath::DIAMOND).AsNumber(), 97);
    EXPECT_FALSE(Lucky().IsOwed());
    Find("LuckyTurntableUI/Content/Diamond_Button").At<Button>(".").OnClick();
    ASSERT_TRUE(RunUntilGone("LuckyTurntableUI"));
    EXPECT_EQ(Data().Diamond(), 97);

    LuckyTurntable_UICtrl& again = OpenWheel();
    Tap("LuckyTurntableUI/Content/Diamond_Button");
    Run(1);
    ASSERT_TRUE(again.IsTurning());
    EXPECT_EQ(Lucky().owedIndex, 4);
    OpenWheel();
    EXPECT_EQ(WheelRotation(), WheelSpin::StopRotation(4));
    EXPECT_EQ(Data().Diamond(), 97 - 20 + 7);
    Step();
    EXPECT_FALSE(Lucky().IsOwed());
    EXPECT_EQ(Lucky().chanceNum, 2);
    OpenWheel();
    EXPECT_EQ(Data().Diamond(), 84);
}

// The schedule book's go-to of a wheel task opens the wheel and answers that it led somewhere, and a
// spin counts for the task.
TEST_F(LuckyWheelTest, TheScheduleBooksWheelTaskOpensTheWheelAndASpinCountsForIt) {
    UseTable("TaskScheduleConfig", "id,X,Money,Exp,Diam,Multiple,Type,Pic\na,1,5,0,0,1,zhuanpan,Wheel\n");
    Store(SavePath::DIAMOND, "100");
    LaunchToHomeScreen();
    TaskScheduleData& book = *Data().taskScheduleData;
    book.GetList();
    EXPECT_FALSE(book.CanClaim("a"));
    EXPECT_TRUE(TaskScheduleData::OnJump("a"));
    ASSERT_TRUE(RunUntilShown("LuckyTurntableUI/Content/Diamond_Button"));
    Run(0.5);
    Tap("LuckyTurntableUI/Content/Diamond_Button");
    EXPECT_TRUE(book.CanClaim("a"));
}

}  // namespace
}  // namespace game
