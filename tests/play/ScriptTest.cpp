/*
 * Runs short scripts and compares their printed text, or the failure's message in its place. Each
 * run gets a game of its own, so no stored section carries over from one case to the next.
 */
#include "drive/Script.h"

#include <gmock/gmock.h>

#include <sstream>

namespace drive {
namespace {

using testing::HasSubstr;

class ScriptTest : public testing::Test {
protected:
    /// What the script printed, or why it failed.
    static std::string Run(const std::string& text) {
        DrivenGame game;
        std::ostringstream out;
        std::istringstream lines(text);
        try {
            Script(game, out).Run(lines, "script");
        } catch (const Failure& failure) {
            return failure.what();
        }
        return out.str();
    }
};

// The first patch sets a and d, the second adds e, and the null in the third removes d. The zh
// line is not carried out in this English game, or X would be gone. The value of e is 2^53 + 1,
// which a double would round.
TEST_F(ScriptTest, StorePatchesASectionWithJsonHoweverItIsQuoted) {
    EXPECT_EQ(Run(R"(
        load X
        store X {"a": "b # c", "d": [1, 2]}  # a comment
        store X '{"e": 9007199254740993}'
        en: store X "{\"d\": null}"
        zh: store X null
        stored X {"a": "b # c"}
        load X)"),
              "null\n"
              R"({"a":"b # c","e":9007199254740993})"
              "\n");
}

TEST_F(ScriptTest, AFailureNamesItsLineAndReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"\n# a comment\njump", "script:3: jump\n  there is no such command"},
        {"hold X", "expected: hold PATH S"},
        {"away 1s", "\"1s\" is not a usable number"},
        {"load \"X", "a quote is not closed"},
        {"wait 1", "the game is not running"},
        {"store X 1\nstored X 2", "it holds 1"},
        {"include nowhere.drive", "cannot read nowhere.drive"},
    };
    for (const auto& [script, reason] : cases) EXPECT_THAT(Run(script), HasSubstr(reason));
}

}  // namespace
}  // namespace drive
