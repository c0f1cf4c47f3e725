/*
 * Checks the code that deals with things outside the game: a time server, a location service, the
 * channel's host, version numbers and the file system. The world tests put addresses into the
 * platform's settings and prepared replies into the machine's network, then read back what was
 * requested or called. Bad input has to end in a fallback, an unchanged value or a false result;
 * an unknown channel name alone must throw.
 */
#include "game/framework/channel/ChannelManager.h"
#include "game/framework/core/GameUtility.h"
#include "game/framework/devtools/BuildUtils.h"
#include "game/framework/network/GetLocationData.h"
#include "game/framework/network/NetTimeRequester.h"
#include "support/WorldTest.h"

namespace game {
namespace {

using ::testing::ElementsAre, ::testing::IsEmpty, ::testing::TempDir;
using OutsideWorldTest = WorldTest;

TEST_F(OutsideWorldTest, WithoutAddressesNothingIsSent) {
    EXPECT_EQ(NetTimeRequester::GetNetDateTime(), Time::Now());
    Node::Create("where").Add<GetLocationData>();
    // The component gets a frame in which it could send its request, or the empty list would prove
    // nothing about it.
    Step();
    EXPECT_THAT(machine.network->requested, IsEmpty());
}

TEST_F(OutsideWorldTest, TheServersDateIsTakenInLocalTimeOrNotAtAll) {
    Platform::Current().settings.values["services.time_server"] = "time";
    machine.application->utcOffset = TimeSpan::FromHours(8);
    // Eight hours after 20:30:05 GMT it is 04:30:05 on the next day, here also in the next year. A
    // date cut short, a missing Date header and a failed request all fall back to the machine's
    // own time.
    const std::pair<HttpReply, DateTime> cases[] = {
        {{.headers = {{"Date", "Thu, 31 Dec 2026 20:30:05 GMT"}}}, DateTime(2027, 1, 1, 4, 30, 5)},
        {{.headers = {{"Date", "Thu, 31 Dec"}}}, Time::Now()},
        {{.headers = {{"Expires", "Thu, 31 Dec 2026 20:30:05 GMT"}}}, Time::Now()},
        {{.error = "timed out"}, Time::Now()}};
    for (const auto& [reply, expected] : cases) {
        machine.network->replies["time"] = reply;
        EXPECT_EQ(NetTimeRequester::GetNetDateTime().ToString(), expected.ToString());
    }
}

TEST_F(OutsideWorldTest, TheLocationWaitsForANetworkAndOnlyAGoodReplyChangesIt) {
    Platform::Current().settings.values["services.location"] = "where";
    machine.network->reachability = Reachability::None;
    machine.network->replies["where"].body = R"({"content":{"address_detail":{"city":"Elmwick"}}})";
    auto& location = Node::Create("where").Add<GetLocationData>();
    int answers = 0;
    location.OnGetLocationDataOKEvent = {kNoOwner, [&] { ++answers; }};
    Run(1);
    // A good reply lies ready, but without a network it must not be fetched.
    EXPECT_EQ(GetLocationData::TheCurrentCity(), "unknown");

    machine.network->reachability = Reachability::Local;
    Run(1);
    // One body is JSON without a city and the other is no JSON at all; neither may replace the
    // city already known.
    for (const char* body : {R"({"status":1})", "<html>"}) {
        machine.network->replies["where"].body = body;
        location.ToGetLocationData();
    }
    EXPECT_EQ(GetLocationData::TheCurrentCity(), "Elmwick");
    // The event tells of an answer, not of a success: one good reply and two bad ones make 3.
    EXPECT_EQ(answers, 3);
}

TEST_F(OutsideWorldTest, TheChannelAnswersEachRequestOnce) {
    ChannelManager& channels = ChannelManager::Instance();
    EXPECT_THROW(channels.Init("Elsewhere"), std::invalid_argument);
    // The refused name must leave the manager fit for a proper Init.
    channels.Init("Haiwai");

    std::string heard;
    const auto note = [&](const char* word) { return Action(kNoOwner, [&heard, word] { heard += word; }); };
    channels.InitSDK(note("ready "));
    channels.InitSDKComplete("");
    channels.InstallGame(note("installed"), note("failed"));
    channels.DownLoadGameEnd(true);
    // The first result used up the request, so this late failure finds nobody waiting and "failed"
    // is not heard.
    channels.DownLoadGameEnd(false);
    EXPECT_EQ(heard, "ready installed");
    EXPECT_THAT(machine.application->hostCalls, ElementsAre("InstallApk()"));
}

TEST(BuildUtilsTest, OnlyAWellFormedLaterVersionIsNew) {
    // The parts are compared as numbers; as text, "1.2.10" would come before "1.2.9".
    EXPECT_TRUE(BuildUtils::CheckIsNewVersion("1.2.9", "1.2.10"));
    // In turn a later version, the same one, one with a part missing and one with a part that is
    // no number.
    for (const char* source : {"1.3.0", "1.2.10", "1.2", "1.2.x"}) {
        EXPECT_FALSE(BuildUtils::CheckIsNewVersion(source, "1.2.10")) << source;
    }
}

TEST(GameUtilityTest, ASafeWriteMakesItsFoldersAndReportsFailure) {
    // The process id keeps test runs that go on at the same time out of each other's folder.
    const auto folder = std::filesystem::path(TempDir()) / fmt::format("forecourt-write-{}", getpid());
    EXPECT_TRUE(GameUtility::SafeWriteAllText(folder / "a/file", "text"));
    EXPECT_EQ(std::filesystem::file_size(folder / "a/file"), 4u);
    // Here "a/file" is already a regular file and cannot become a folder. The failure is reported
    // by the result, not by an exception.
    EXPECT_FALSE(GameUtility::SafeWriteAllText(folder / "a/file/below", "text"));
    EXPECT_FALSE(GameUtility::SafeWriteAllText("", "text"));
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace game
