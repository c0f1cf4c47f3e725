/*
 * Checks the text of percentages, times and progress counts against tables of expected strings.
 * The time cases run in English and Chinese by switching the language on the launch object before
 * each call.
 */
#include "game/framework/launch/GameLaunch.h"
#include "game/framework/text/Figures.h"
#include "game/support/GameTest.h"

namespace game {
namespace {

class FiguresTest : public GameTest {
protected:
    FiguresTest() { Launch(); }
};

TEST_F(FiguresTest, AFigureThatReadsAsZeroHasNoSign) {
    // The sign is given apart from the value and is dropped when the rounded figure is zero: 0.004
    // at two decimals reads 0.00, so no minus appears. Trailing zeros go as well, so 10.000001
    // becomes +10%. A sign of 0 stands for none.
    const struct {
        char sign;
        double value;
        int decimals;
        std::string_view shown;
    } cases[] = {
        {'-', 0, 2, "0%"},        {'-', 0.004, 2, "0%"},       {'+', -0.001, 0, "0%"},
        {'-', 12.5, 2, "-12.5%"}, {'+', 10.000001, 2, "+10%"}, {'-', 0.25, 2, "-0.25%"},
        {0, 7, 0, "7%"},
    };
    for (const auto& [sign, value, decimals, shown] : cases) {
        EXPECT_EQ(Figures::SignedPercent(sign, value, decimals), shown) << value;
    }
    EXPECT_EQ(Figures::Plain(-0.0001, 2), "0");
    EXPECT_EQ(Figures::Plain(4.75, 1), "4.8");
}

TEST_F(FiguresTest, TimesAreWrittenInThePlayersLanguage) {
    const struct {
        // A function and not a finished string, because the text must be produced again after each
        // language switch.
        std::string (*write)();
        std::string_view english;
        std::string_view chinese;
    } cases[] = {
        {[] { return Figures::Seconds(4.8f); }, "4.8s", "4.8秒"},
        {[] { return Figures::SignedSeconds('-', 0.04); }, "-0.04s", "-0.04秒"},
        {[] { return Figures::SignedMinutes('+', 60); }, "+60 min", "+60分钟"},
        {[] { return Figures::SignedHours('+', 1.5); }, "+1.5h", "+1.5小时"},
        {[] { return Figures::SignedHours('+', 0.04); }, "0.0h", "0.0小时"},
        {[] { return Figures::HoursAndMinutes(120); }, "2h", "2小时"},
        {[] { return Figures::HoursAndMinutes(5); }, "5 min", "5分钟"},
        {[] { return Figures::HoursAndMinutes(125); }, "2h 5m", "2小时5分钟"},
    };
    for (const auto& [write, english, chinese] : cases) {
        GameLaunch::Instance().lanType = LanType::EN;
        EXPECT_EQ(write(), english);
        GameLaunch::Instance().lanType = LanType::CN;
        EXPECT_EQ(write(), chinese);
    }
}

TEST_F(FiguresTest, AProgressShowsNoMoreThanItsTarget) {
    // Held to the range from zero to the target, so 4 of 3 reads 3/3 and -1 of 3 reads 0/3.
    EXPECT_EQ(Figures::Progress(4, 3), "3/3");
    EXPECT_EQ(Figures::Progress(2, 3), "2/3");
    EXPECT_EQ(Figures::Progress(-1, 3), "0/3");
}

}  // namespace
}  // namespace game
