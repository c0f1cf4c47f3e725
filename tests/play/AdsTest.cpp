/*
 * Plays the game with a scripted ad network, or with the built-in card when there is none, and
 * checks when a reward is paid, what is reported and when a new load begins. Launch starts the
 * game, Request asks for an ad and notes its label once the reward comes, and tests raise network
 * events through ads->events. Reports and rewards gather in lists on the fixture, where Reported
 * and the matchers read them.
 */
#include <gmock/gmock.h>

#include "drive/Hand.h"
#include "drive/Sight.h"
#include "engine/platform/LocalServices.h"
#include "engine/ui/Canvas.h"
#include "game/data/GameDataMgr.h"
#include "game/framework/time/TimerManager.h"
#include "game/home/shop/ShopData.h"
#include "game/services/ads/ADManager.h"
#include "game/services/ads/ADMgr.h"
#include "game/services/ads/AdData.h"
#include "support/FakePlatform.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// An ad network that does nothing until the test raises its events.
struct ScriptedAds : AdService {
    struct Video : RewardedVideo {
        explicit Video(ScriptedAds& ads) : ads(ads) {}

        // Notes the time and finishes nothing: the load stays open until the test raises loaded or
        // failedToLoad.
        void Load() override { ads.loads.push_back(Time::Elapsed()); }
        bool IsLoaded() const override { return ads.loaded; }
        void Show() override { ++ads.showings; }

        ScriptedAds& ads;
    };

    void Initialize(Action done) override { done(); }
    std::unique_ptr<RewardedVideo> CreateRewardedVideo(std::string_view,
                                                       RewardedVideo::Events given) override {
        // The test raises these events itself. They are set when the game creates its video, so
        // they can be used only after Launch.
        events = std::move(given);
        return std::make_unique<Video>(*this);
    }

    RewardedVideo::Events events;
    std::vector<double> loads;  ///< When each began.
    bool loaded = false;
    int showings = 0;
};

class AdsTest : public testing::Test {
protected:
    /// With the built-in card unless there is an ad network.
    void Launch(std::shared_ptr<ScriptedAds> adNetwork = {}) {
        // This has to come before game.Launch, because the customize callback below passes ads on
        // to the platform.
        ads = std::move(adNetwork);
        game.Store("PLAYER_DATA", Json::Parse(R"({"guideData": {"isStart": true}})"));
        game.Launch();
        game.Wait(1);
        // Drops what the start of the game reported, so that tests count only what they cause.
        reports.clear();
    }

    void Request(const std::string& label) {
        ADMgr::Instance().ShowAD(label, {kNoOwner, [this, label] { rewards.push_back(label); }});
    }

    long Reported(std::string_view text) const {
        // Matches against the JSON as ToString writes it, so the order and the spelling of the
        // keys in the text must be exactly as sent.
        return std::ranges::count_if(
            reports, [&](const std::string& report) { return report.find(text) != report.npos; });
    }

    static std::vector<std::string> Toasts() {
        std::vector<std::string> texts;
        for (const Ref<Node>& toast : drive::FindActive("TipsContent").at(0)->Children()) {
            if (const auto text = drive::TextOf(*toast)) texts.push_back(*text);
        }
        return texts;
    }

    // A reference, so that a test can set the count as well as read it. It needs a launched game.
    static int& Completed() { return GameDataMgr::Instance().adData->nReward; }

    std::shared_ptr<ScriptedAds> ads;
    std::shared_ptr<FakeNetwork> network = std::make_shared<FakeNetwork>();
    std::vector<std::string> reports;
    std::vector<std::string> rewards;
    // Declared last, so that it is destroyed first: its callbacks use ads, network and reports,
    // which must still be there.
    drive::DrivenGame game{{.customize = [this](Platform& platform) {
        platform.ads = ads;
        platform.network = network;
        LocalServices::Install(platform, [this](const Json& call) { reports.push_back(call.ToString()); });
    }}};
};

TEST_F(AdsTest, TheCardBlocksTheGameAndPaysOnceAtItsEnd) {
    Launch();
    Completed() = 2;
    Request("wheel");
    const double stoppedAt = Time::Elapsed();
    game.Wait(1);
    // Only 2.5 seconds are spent in front of the card. If the 30 seconds away counted, it would be
    // over and the reward paid.
    game.Away(30);
    game.Wait(1.5);
    EXPECT_THAT(rewards, IsEmpty());
    EXPECT_EQ(Time::Elapsed(), stoppedAt);
    // A touch near the corner lands on the card's background, so the game behind it cannot be
    // reached.
    EXPECT_EQ(Canvas::HitTest({5, 5})->Path(), "AdCard/BG");

    game.Wait(5);
    EXPECT_THAT(rewards, ElementsAre("wheel"));
    EXPECT_FALSE(drive::FindShown("AdCard"));
    // Game time stood still during the card. More than 4 of these 5 seconds count again, so the
    // card had less than one second left.
    EXPECT_GT(Time::Elapsed(), stoppedAt + 4);
    EXPECT_EQ(Completed(), 3);
    // Completed was set to 2 before, which makes this the third video.
    EXPECT_EQ(Reported("yd3mab"), 1) << "the third video's token";
    EXPECT_EQ(Reported(R"("ad_reward_pisition":"wheel","ad_reward_request_result":true)"), 1);
}

TEST_F(AdsTest, ClosingEarlyPaysNothingAndTheNextCardIsReady) {
    Launch();
    TimerManager::Instance().ClickIsInvalidTime = 0.1f;  // As after the tap that asked for it.
    Request("closed");
    game.Wait(0.5);
    drive::Hand(game).Tap("AdCard/Content/CloseButton");
    // Asked for directly after the close, so the next card must be ready without any wait.
    Request("watched");
    game.Wait(5);
    EXPECT_THAT(rewards, ElementsAre("watched"));
    EXPECT_EQ(Completed(), 1);
}

TEST_F(AdsTest, AnAbsenceDoesNotUseABuffUp) {
    game.Store("ADDATA_DATA", Json::Parse(R"({"hasMoneyBuff": true, "moneyBuffTimes": 100})"));
    Launch();
    game.Wait(10);
    game.Away(90);
    game.Wait(10);
    // Quitting comes before reading the stored data. The buff was at 100 and 1 + 10 + 10 seconds
    // were played, hence 121; the 90 seconds away would have given about 211.
    game.Quit();
    EXPECT_NEAR(game.Load("ADDATA_DATA").At("moneyBuffTimes").AsNumber(), 121, 2);
}

TEST_F(AdsTest, OnlyARunningMonthCardSkipsTheVideo) {
    Launch(std::make_shared<ScriptedAds>());
    ads->loaded = true;
    ShopData& shop = *GameDataMgr::Instance().shopData;
    const auto requestWith = [&](VipType card, int daysOld, const char* label) {
        shop.vipType = card;
        shop.buyVipTime = Time::Now().AddDays(-daysOld);
        Request(label);
    };
    // A month card 29 days old still pays at once, with no video and no report. At 30 days it has
    // ended, and a week card does not skip videos even on its first day, hence two showings.
    requestWith(VipType::MonthCard, 29, "running");
    EXPECT_THAT(reports, IsEmpty());
    requestWith(VipType::MonthCard, 30, "ended");
    requestWith(VipType::WeekCard, 0, "week");
    EXPECT_THAT(rewards, ElementsAre("running"));
    EXPECT_EQ(ads->showings, 2);

    // Two requests are waiting, but one earned reward pays only the later, and the label ended is
    // not paid at all.
    ads->events.rewardEarned();
    EXPECT_THAT(rewards, ElementsAre("running", "week")) << "only the latest request is remembered";
}

TEST_F(AdsTest, FailedLoadsAreRetriedEverMoreSlowlyUntilOneSucceeds) {
    Launch(std::make_shared<ScriptedAds>());
    // The wait doubles from 2 to 64 seconds and then stays there, as the repeated 64 shows. The
    // limit of 70 below leaves room for the longest.
    for (const double delay : {2, 4, 8, 16, 32, 64, 64}) {
        const double failedAt = Time::Elapsed();
        ads->loads.clear();
        ads->events.failedToLoad("no fill");
        ASSERT_TRUE(game.RunUntil([&] { return !ads->loads.empty(); }, 70));
        EXPECT_NEAR(ads->loads[0] - failedAt, delay, 0.1);
    }

    ads->loads.clear();
    ads->events.loaded();
    // This failure would call for a retry, but the success right after it must cancel that.
    // Waiting 3 seconds outlasts the shortest delay of 2.
    ads->events.failedToLoad("no fill");
    ads->events.loaded();
    game.Wait(3);
    EXPECT_THAT(ads->loads, IsEmpty());
}

TEST_F(AdsTest, WithoutAVideoThePlayerIsToldAndOneLoadStarts) {
    Launch(std::make_shared<ScriptedAds>());
    ads->events.failedToShow("broken");
    EXPECT_EQ(Reported(R"("fail_reason":"broken")"), 1);

    ads->loads.clear();
    Request("online");
    network->reachability = Reachability::None;
    Request("offline");
    EXPECT_THAT(Toasts(), ElementsAre("Ad not ready", "Ad not ready", "Please check your connection!"));
    EXPECT_EQ(Reported(R"("ad_reward_given":false)"), 2);
    // The first of the two requests started a load, and the second, close behind it, did not start
    // another.
    EXPECT_EQ(ads->loads.size(), 1u);

    // After a little over 3 seconds, a request may start a load again.
    game.Wait(3.1);
    Request("later");
    EXPECT_EQ(ads->loads.size(), 2u);
    EXPECT_THAT(rewards, IsEmpty());
}

TEST_F(AdsTest, AStutteringGameShowsNoVideo) {
    Launch(std::make_shared<ScriptedAds>());
    ads->loaded = true;
    // Twenty frames of a fifteenth of a second make 1.33 seconds at a low frame rate. The video is
    // loaded all the while, so only the stutter can hold it back.
    for (int frame = 0; frame < 20; ++frame) World::Current().Step(1.f / 15);
    Request("slow");
    EXPECT_EQ(ads->showings, 0);
    // Just over a second of normal frames is enough for videos to be shown again.
    game.Wait(1.1);
    Request("smooth");
    EXPECT_EQ(ads->showings, 1);
}

}  // namespace
}  // namespace game
