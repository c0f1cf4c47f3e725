/*
 * Plays whole scripts from launch on and judges them by the text they print. The seed and the
 * script together settle a run, so equal pairs must print equal logs, and a failure is reported
 * with its seed so that the run can be repeated.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "drive/Script.h"

namespace drive {
namespace {

using testing::HasSubstr;

/// What the script printed; a failure fails the test.
std::string Played(const std::string& text, std::uint64_t seed = 1) {
    DrivenGame game({.seed = seed});
    std::ostringstream out;
    std::istringstream lines(text);
    try {
        Script(game, out).Run(lines, "script");
    } catch (const Failure& failure) {
        // Marks the test as failed without leaving it, so the text printed up to the failure is
        // still returned.
        ADD_FAILURE() << "seed " << seed << ": " << failure.what();
    }
    return out.str();
}

TEST(PlayerTest, ReachesLevelThreeWithinSixMinutesOfTheOpening) {
    const std::string log = Played("launch\ntutorial\nplay 360\n");
    EXPECT_THAT(log, HasSubstr(R"("bought":"Repair/repair_1: item 2 to level 1")"));
    EXPECT_THAT(log, HasSubstr(R"("level":3,)"));
}

TEST(PlayerTest, OneSeedAndScriptGiveTheSameSaveTwice) {
    const std::string script =
        "launch\ntutorial\nplay 200\nmonkey 100\nquit\nload MONEY\nload WORKSHOP\nload PLAYER_DATA\n";
    const std::string first = Played(script, 5);
    // Keeps two logs that both lack the save from passing as equal.
    EXPECT_THAT(first, HasSubstr("repairWorkers"));
    EXPECT_EQ(first, Played(script, 5));
}

TEST(MonkeyTest, LeavesAWayHomeAndNoCurrencyBelowZero) {
    for (const std::uint64_t seed : {1, 2, 3})
        Played("launch\ntutorial\nmonkey 90\nkill\nlaunch\nmonkey 30\n", seed);
}

}  // namespace
}  // namespace drive
