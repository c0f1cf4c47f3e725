/*
 * Checks small helpers that the rest of the game builds on: time texts, MD5, time stamps, weighted
 * chance, timers, sound settings and two widgets. Pure functions are called directly, while the
 * others need a world whose clock the test sets or runs. Timers are tested both through
 * TimerManager, which keeps them by name, and by updating a Timer by hand.
 */
#include "engine/ui/Canvas.h"
#include "game/framework/core/EngineExtension.h"
#include "game/framework/core/GameUtils.h"
#include "game/framework/launch/Md5.h"
#include "game/framework/sound/SoundManager.h"
#include "game/framework/time/TimerManager.h"
#include "game/framework/widgets/CustomImg.h"
#include "game/framework/widgets/StarShineComp.h"
#include "support/WorldTest.h"

namespace game {
namespace {

using UtilitiesTest = WorldTest;

// Fractions are cut off, not rounded, and the largest unit does not wrap: 90061 seconds are 25
// hours and 3725 are 62 minutes. The length counts the two Chinese characters, a and b, and
// neither tags nor bytes.
TEST(Texts, TimesAndLengths) {
    EXPECT_EQ(GameUtils::GetHMSTime(59.9f), "00:00:59");
    EXPECT_EQ(GameUtils::GetHMSTime(90061), "25:01:01");
    EXPECT_EQ(EngineExtension::ToTimeMMSS(3725), "62:05");
    EXPECT_EQ(EngineExtension::ExcludeRichLength("<color=#3899CA>二手</color><b>a</b>b"), 4);
}

TEST(Md5Test, MatchesTheReferenceVectors) {
    EXPECT_EQ(Md5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"),
              "d174ab98d277d9f5a5611c2c9f419d9f");
    // MD5 works in blocks of 64 bytes. These 80 characters fill more than one; the 62 above fit
    // into one, but leave no room there for the padding and length.
    std::string digits;
    for (int i = 0; i < 8; ++i) digits += "1234567890";
    EXPECT_EQ(Md5(digits), "57edf4a22be3c955ac49da2e2107b67a");
}

TEST_F(UtilitiesTest, TimeStampsAreUnixTimeInAnyZone) {
    machine.application->utcOffset = TimeSpan::FromHours(8);
    machine.application->now = DateTime(1970, 1, 2, 23, 59, 59);
    // Local time is 48 hours less a second after the start of 1970; taking off the 8 of the zone
    // leaves 40. Local midnight lies 24 - 8 = 16 hours after it.
    EXPECT_EQ(GameUtils::CurTimeLong(), 40 * 3600 - 1);
    EXPECT_EQ(GameUtils::ZeroTimeLong(), 16 * 3600);
}

TEST_F(UtilitiesTest, AChanceFollowsTheWeights) {
    std::map<int, int> drawn;
    for (int i = 0; i < 800; ++i) ++drawn[GameUtils::GetChance({{10, 5}, {11, 0}, {12, 3}})];
    // The entry with weight 0 is never drawn. Of 800 draws 5/8 are 500, with a standard deviation
    // of about 14, so a margin of 50 is rarely left by chance.
    EXPECT_EQ(drawn.size(), 2);
    EXPECT_NEAR(drawn[10], 500, 50);
    // With no weight at all the result is 0 and not the one value on offer.
    EXPECT_EQ(GameUtils::GetChance({{7, 0}}), 0);
}

TEST_F(UtilitiesTest, ATimerFiresItsCountAndKeepsItsName) {
    auto& timers = Node::Create("launch").Add<TimerManager>();
    int first = 0;
    int second = 0;
    timers.AddTimer("t", Timer(1, {kNoOwner, [&] { ++first; }}, 3));
    // Removing the timer in the frame in which it was added does not stop it: it fires its three
    // times, and the second one never gets the name. The name is free once the count is used up.
    timers.RemoveTimer("t");
    timers.AddTimer("t", Timer(1, {kNoOwner, [&] { ++second; }}, 3));

    Run(2.5f);
    EXPECT_EQ(first, 2);
    Run(2);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(second, 0);
    EXPECT_FALSE(timers.HasTimer("t"));
}

TEST_F(UtilitiesTest, ATimerWhoseOwnerIsGoneFreesItsName) {
    auto& timers = Node::Create("launch").Add<TimerManager>();
    Node& window = Node::Create("window");
    int fired = 0;
    timers.AddTimer("t", Timer(1, {window, [] {}}, Timer::kForever));
    window.Destroy();
    // After this frame the endless timer must have gone with its owner, or the next one could not
    // take its name.
    Step();

    timers.AddTimer("t", Timer(1, {kNoOwner, [&] { ++fired; }}));
    Run(1.1f);
    EXPECT_EQ(fired, 1);
}

TEST_F(UtilitiesTest, APausedTimerStillFires) {
    int updates = 0;
    int fired = 0;
    Timer timer(1, {kNoOwner, [&] { ++updates; }}, {kNoOwner, [&] { ++fired; }}, nullptr, 2);
    timer.OnUpdate(0.4f);
    // Pausing silences the update action but not the clock: 0.4 three times passes 1 and fires.
    // The next round starts from a full 1, not from 0.8.
    timer.SetTimerTrick(true);
    timer.OnUpdate(0.4f);
    timer.OnUpdate(0.4f);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(timer.LeftTime, 1) << "the overshoot is dropped";
}

TEST_F(UtilitiesTest, AComponentSingletonIsMadeOnDemandAndASecondOneGoes) {
    SoundManager& first = SoundManager::Instance();
    EXPECT_EQ(first.GetNode().name, "SoundManager");
    const Ref<Node> other = Node::Create("other");
    other->Add<SoundManager>();
    Step();
    EXPECT_FALSE(other);
    EXPECT_EQ(&SoundManager::Instance(), &first);
}

TEST_F(UtilitiesTest, MutesAndVolumesOutlastTheRun) {
    SoundManager::Instance().SetSoundMute(true);
    SoundManager::Instance().SetMusicVolume(0.25f);
    // A volume out of range is ignored rather than clamped, so 0.25 stays.
    SoundManager::Instance().SetMusicVolume(1.5f);
    Step();
    Restart();
    EXPECT_TRUE(SoundManager::Instance().SoundChannel(7).mute);
    EXPECT_FALSE(SoundManager::Instance().MusicMuted());
    EXPECT_EQ(SoundManager::Instance().MusicVolume(), 0.25f);
}

TEST_F(UtilitiesTest, AStarFadesOutAndInAndThenStaysLitForAStep) {
    Node& node = Node::Create("star");
    const Image& image = node.Add<Image>();
    auto& star = node.Add<StarShineComp>();
    star.Init(StarShineType::luckyTurn);
    // Sampled once a second: faded out, back in, still lit after the pause, and out again.
    for (const float alpha : {0.0f, 1.0f, 1.0f, 0.0f}) {
        Run(1);
        EXPECT_NEAR(image.color.a, alpha, 0.1f);
    }
    star.SetState(true);
    Run(1.5f);
    EXPECT_EQ(image.color.a, 1);
}

TEST_F(UtilitiesTest, APolygonImageTakesTapsOnlyInsideItsOutline) {
    Node& canvas = Node::Create("canvas");
    canvas.Add<Canvas>();
    Node& shape = Node::Create("shape", canvas);
    shape.SetSize({200, 200});
    shape.Add<CustomImg>().polygon = {{-100, -100}, {100, -100}, {0, 100}};
    EXPECT_TRUE(Canvas::HitTest(kScreenSize / 2.0f));
    // The point is within the 200 by 200 square but not in the triangle, which at a height of 80
    // reaches only 10 to either side.
    EXPECT_FALSE(Canvas::HitTest(kScreenSize / 2.0f + Vec2(80, 80)));
}

}  // namespace
}  // namespace game
