/*
 * Runs the game's launch on the fixture's machine and checks what the player sees and what is left
 * on disk. LaunchTest begins an ordinary launch, or starts from a finished one, and lets frames
 * pass until HasLoaded holds. PatchTest sets its preferences, network and patch address before the
 * launch, so that its tests begin at the retry prompt. From there they change the network or the
 * served replies and go on by tapping or by calling OfferPatch.
 */
#include "engine/ui/Image.h"
#include "game/Game.h"
#include "game/framework/launch/GameApp.h"
#include "game/framework/launch/GameLaunch.h"
#include "game/framework/launch/Md5.h"
#include "game/framework/resources/AssetBundleUtility.h"
#include "game/framework/scene/GameMgr.h"
#include "game/support/GameTest.h"
#include "host/network/CurlNetwork.h"
#include "support/LoopbackServer.h"

namespace game {
namespace {

using namespace std::string_literals;
using LaunchTest = GameTest;

TEST_F(LaunchTest, LoadingEndsInTheWorkshopWithinThreeSeconds) {
    // The language has to be set before BeginLaunch, since the title is read while the loading
    // screen is still up. German stands for a language whose title stays English.
    for (const auto& [language, title] : {std::pair{"de", "Loading..."}, {"zh_TW", "加载中..."}}) {
        machine.application->language = language;
        BeginLaunch();
        Shot("loading");
        EXPECT_EQ(TextOf("Loading/Title"), title);
        // The health tips belong to Chinese alone here: "zh_TW" begins with z and shows them, "de"
        // does not.
        EXPECT_EQ(IsShown("Loading/HealthTips"), language[0] == 'z');

        ASSERT_TRUE(RunUntil(&HasLoaded));
        EXPECT_LT(Time::Elapsed(), 2.5);
        EXPECT_FALSE(IsShown("Loading"));
        EXPECT_EQ(Data().gameState, GameState::MAIN);
        EXPECT_TRUE(GameMgr::Instance().FindCarPath("start"));
        EXPECT_FALSE(GameMgr::Instance().FindWorkerPath("no such path"));
    }
}

TEST_F(LaunchTest, TimedFramesTakeSeveralLoadingStepsEachAndTheBarStillMoves) {
    // Runs one whole launch and returns the frames it took and how many different fill amounts the
    // bar showed. Without a step cost the application has no uptime to report, which gives the
    // untimed launch to compare with.
    const auto load = [this](std::optional<double> stepCost) {
        machine.application->uptime = stepCost ? std::optional(0.0) : std::nullopt;
        machine.application->readingCost = stepCost.value_or(0);
        BeginLaunch();
        std::vector<float> bar;
        // The condition doubles as the sampler: whenever RunUntil asks it, it notes the bar before
        // it answers.
        EXPECT_TRUE(RunUntil([&] {
            if (IsShown("Loading")) bar.push_back(Find("Loading/Progress/Bar").Get<Image>()->fillAmount);
            return HasLoaded();
        }));
        EXPECT_TRUE(std::ranges::is_sorted(bar));
        // unique moves repeated neighbours to the tail and returns that tail, so the distance to
        // its start counts the different values: 0, 0, 0.5, 1 gives 3. This relies on the order
        // checked just above.
        return std::pair(Time::Frame(), std::ranges::unique(bar).begin() - bar.begin());
    };
    const auto [untimedFrames, untimedBar] = load(std::nullopt);
    const auto [frames, bar] = load(0.002);  // A dozen steps in the share of a frame.
    // The timed launch must take less than a third of the frames, and still the bar has to pass
    // through more than three values instead of jumping from empty to full.
    EXPECT_LT(frames * 3, untimedFrames);
    EXPECT_GT(bar, 3);
    EXPECT_EQ(Data().gameState, GameState::MAIN);
}

TEST_F(LaunchTest, LeavingOrQuittingWhileLoadingTouchesNoSave) {
    BeginLaunch();
    Run(0.5f);
    Away(600);
    world->Quit();
    // An entry here would be a save written from a game that had not finished loading.
    EXPECT_THAT(machine.saves->committed, testing::IsEmpty());
}

TEST_F(LaunchTest, AnInstallationWithoutItsDataSaysSo) {
    // Takes the game's data away by looking for it in the writable folder, which does not hold it.
    machine.application->readOnlyFolder = machine.application->writableFolder;
    BeginLaunch();
    EXPECT_EQ(machine.application->failure, GameLaunch::kBrokenInstallation);
}

TEST_F(LaunchTest, AChangeOfStageBuildsTheSceneAgain) {
    LaunchStartedGame();
    // The Ref turns false when the old GameMgr is destroyed. The wait below needs that to tell the
    // new scene from the old one, which would satisfy Existing at once.
    const Ref<GameMgr> before = GameMgr::Instance();
    GameApp::Instance().ChangeScene();
    EXPECT_TRUE(IsShown("Loading"));

    ASSERT_TRUE(RunUntil([&] { return !before && GameMgr::Existing(); }));
    Step(10);
    EXPECT_FALSE(IsShown("Loading"));
    EXPECT_EQ(Data().playerData->gameStage, 3);
    Windows().ShowTips("still working");
    EXPECT_TRUE(RunUntilShown("content_Text", 1));
}

/// Stops at the retry prompt, as a launch without a network does after a download was broken off.
class PatchTest : public GameTest {
protected:
    PatchTest() {
        machine.preferences->committed["IsDownload"] = "1";
        machine.network->reachability = Reachability::None;
        machine.settings.values["patch.url"] = "http://patches";
        BeginLaunch();
    }

    // Doubled braces are literal ones to fmt, so the text has the form {"name": {"MD5": "digest",
    // "size": 2048}}. The size is the same whatever the content is. The name goes in unescaped and
    // must not contain quotes or backslashes.
    static std::string VerifyFile(std::string_view name, std::string_view content) {
        return fmt::format(R"({{"{}": {{"MD5": "{}", "size": 2048}}}})", name, Md5(content));
    }
    void Serve(const std::string& name, std::string body) {
        machine.network->replies["http://patches/hotupdate/" + name].body = std::move(body);
    }
};

TEST_F(PatchTest, TheRetryPromptHoldsTheLaunchUntilThereIsANetwork) {
    Shot("retry");
    Tap("HotTips/Retry");
    // With the network still away, tapping Retry must not let the launch through.
    EXPECT_FALSE(RunUntil(&HasLoaded, 4));
    machine.network->reachability = Reachability::Carrier;
    Tap("HotTips/Retry");
    EXPECT_TRUE(RunUntil(&HasLoaded));
}

TEST_F(PatchTest, APatchComesFromARealServerAndIsNotOfferedAgain) {
    LoopbackServer server;
    // The list of files is answered first and then the one file that it names.
    server.Answer(
        {LoopbackServer::Ok(VerifyFile("extra/new.bytes", "patched")), LoopbackServer::Ok("patched")});
    Platform::Current().network = std::make_shared<host::CurlNetwork>();
    Platform::Current().settings.values["patch.url"] = server.url;
    // Frames of no length: the time limit must not run out while the real server is thinking.
    const auto await = [this](const auto& holds) {
        // The wall clock bounds the wait, because steps of 0 never move the world's own time
        // forward.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!holds() && std::chrono::steady_clock::now() < limit) world->Step(0);
        return holds();
    };

    GameLaunch::Instance().OfferPatch();
    ASSERT_TRUE(await([] { return IsShown("HotTips/Yes"); }));
    EXPECT_EQ(TextOf("HotTips/Size"), "Size: 2048kb");
    Tap("HotTips/Yes");
    ASSERT_TRUE(await(&HasLoaded));
    // The file has the 7 bytes of "patched" and not the 2048 that the list states: the digest
    // decides whether a file is accepted, not the stated size.
    EXPECT_EQ(std::filesystem::file_size(AssetBundleUtility::WritablePath("extra/new.bytes")), 7);
    EXPECT_FALSE(PatchDownload::IsUnfinished());

    Serve("HOTUPDATE_VerifyFile.json", VerifyFile("extra/new.bytes", "patched"));
    BeginLaunch();
    GameLaunch::Instance().OfferPatch();
    // Nothing is tapped on the way, so a second offer of the same file would hold up the launch
    // and fail this.
    EXPECT_TRUE(RunUntil(&HasLoaded));
}

TEST_F(PatchTest, NothingIsWrittenOutsideTheFolderOrWithAWrongDigest) {
    const std::filesystem::path writable = machine.application->writableFolder;
    // Two names climb out of the folder, one of them only after an innocent first part. The third
    // is absolute, and joining an absolute path to a folder yields the absolute path itself. The
    // last name is fine, but its content is not.
    for (const std::string& name : {"../evil"s, "a/../../evil"s, (writable / "evil").string(), "damaged"s}) {
        SCOPED_TRACE(name);
        Serve("HOTUPDATE_VerifyFile.json", VerifyFile(name, "promised"));
        // The three bad names are served with the promised content, so that their digest cannot be
        // the reason for refusing them.
        Serve(name, name == "damaged" ? "something else" : "promised");
        GameLaunch::Instance().OfferPatch();
        Run(0.5f);
        // A bad name is refused before anything is offered. A wrong digest shows only after the
        // download, so that patch is offered first.
        EXPECT_EQ(IsShown("HotTips/Yes"), name == "damaged");
        if (IsShown("HotTips/Yes")) Tap("HotTips/Yes");

        // Both kinds of refusal end alike: at the retry prompt, with no partial file left behind
        // and the download still marked as unfinished.
        EXPECT_TRUE(RunUntilShown("HotTips/Retry", 1));
        EXPECT_TRUE(std::filesystem::is_empty(writable));
        EXPECT_TRUE(PatchDownload::IsUnfinished());
    }
}

}  // namespace
}  // namespace game
