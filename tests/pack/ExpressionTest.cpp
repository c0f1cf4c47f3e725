/*
 * Works out texts with ${...} in them against a Scope of values and functions, and checks the
 * results, the messages of the errors thrown and the spread of rand. The fixture fills one scope,
 * which Text hands to Interpolate so that tests can compare whole output strings. The rand test
 * calls Evaluate directly and puts a new i in the scope for each seed.
 */
#include "pack/expand/Expression.h"

#include <gmock/gmock.h>

namespace pack {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class ExpressionTest : public testing::Test {
protected:
    ExpressionTest() {
        scope.values = {{"i", 3.0},
                        {"order", std::string("2")},
                        {"text-size", std::string("08")},
                        {"empty", std::string()}};
        // The scope holds functions that point back to it, so a body can find its own name: sum(4)
        // is 4 + 3 + 2 + 1 + 0 = 10. The scope must therefore not move.
        scope.functions["sum"] = {{"n"}, "n == 0 ? 0 : n + sum(n - 1)", &scope};
        scope.functions["endless"] = {{"n"}, "endless(n)", &scope};
    }

    std::string Text(std::string_view text) const { return Interpolate(text, scope).Text(); }

    Scope scope;
};

TEST_F(ExpressionTest, WorksOutValues) {
    // Among the rules held here, -1 % 4 is 3 and not -1, and a branch that is not taken is not
    // worked out, so 1 / 0 + missing raises nothing.
    const std::pair<const char*, const char*> cases[] = {
        {"stop_${i} at ${21 + (i - 1) * 4.5}", "stop_3 at 30"},
        {"${10 - 4 - 3} ${12 / 3 / 2} ${-i * -order} ${-1 % 4}", "3 2 6 3"},
        {"${text-size} {0} $5", "08 {0} $5"},
        {"${i > 2 and not order == 3} ${empty != '' or false} ${(i >= 3) * 5}", "true false 5"},
        {"${i < 2 ? 'a' : i < 4 ? 'b}' : 'c'} ${'Car' + i} ${order + 1}", "b} Car3 3"},
        {"${i == 3 ? 1 : 1 / 0 + missing} ${empty and missing}", "1 false"},
        {"${cos(90)} ${-sin(180)} ${1 / 3} ${pick(1, 'a', 'b')} ${max(order, 10, i)}", "0 0 0.333333 b 10"},
        {"${round(2.5)} ${round(1.256, 2)} ${sig(12345.6, 3)} ${sig(7.4, 3)} ${sum(4)}", "3 1.26 12300 7 10"},
        {"${sig(1.234 * pow(10, 24), 3)} ${pow(2, 40)}", "1230000000000000000000000 1099511627776"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Text(text), expected) << text;
}

TEST_F(ExpressionTest, NamesTheMistake) {
    const std::pair<const char*, const char*> cases[] = {
        {"${j}", "unknown name j"},         {"${i +}", "expected a value"},
        {"${i i}", "expected an operator"}, {"${i", "is not closed"},
        {"${i / 0}", "division by zero"},   {"${sqrt(-1)}", "no finite number"},
        {"${'a' * 2}", "is no number"},     {"${pick(2, 'a', 'b')}", "no choice 2"},
        {"${pow(2)}", "does not take 1"},   {"${endless(1)}", "without end"},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { Text(mistake.first); }, ThrowsMessage<std::exception>(HasSubstr(mistake.second)));
    }
}

TEST_F(ExpressionTest, NeighbouringSeedsSpreadEvenly) {
    int quarters[4] = {};
    for (int seed = 0; seed < 400; ++seed) {
        scope.values["i"] = static_cast<double>(seed);
        // The cast cuts 0 to 3.99 down to an index of 0 to 3, so rand must stay below 1. A
        // perfectly even spread would put 100 of the 400 seeds in each quarter.
        ++quarters[static_cast<int>(Evaluate("rand(7, i) * 4", scope).Number())];
    }
    EXPECT_THAT(quarters, testing::Each(testing::Gt(70)));
    EXPECT_EQ(Text("${rand(1, 2) == rand(1, 2)} ${rand(1, 2) == rand(12)}"), "true false");
}

}  // namespace
}  // namespace pack
