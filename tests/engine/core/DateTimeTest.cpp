/*
 * Checks that dates survive the way to text and back, and that arithmetic on them keeps to the
 * years 1 to 9999.
 */
#include "engine/core/DateTime.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(DateTimeTest, TextsRoundTripAndOthersAreRefused) {
    for (const char* text : {"0001-01-01T00:00:00", "2024-02-29T23:59:59.007", "1999-10-09T08:07:06.120",
                             "9999-12-31T12:00:00"}) {
        EXPECT_EQ(DateTime::Parse(text).value().ToString(), text);
    }
    // Refused are a leap day in a common year, year 0, hour 24, a space for the "T" and a zone
    // suffix.
    for (const char* text : {"", "2026-02-29T10:00:00", "0000-01-01T00:00:00", "2026-05-01T24:00:00",
                             "2026-05-01 10:00:00", "2026-05-01T10:00:00Z"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(DateTimeTest, ArithmeticCrossesYearsAndStopsAtTheEnds) {
    const DateTime newYearsEve(2026, 12, 31, 23);
    EXPECT_EQ(newYearsEve.AddHours(2).Date(), DateTime(2027, 1, 1));
    EXPECT_EQ((newYearsEve - DateTime()).Days(), 739'980);
    // The difference is one day and 23 hours backwards; whole days are cut towards zero, giving -1
    // and not -2.
    EXPECT_EQ((DateTime(2026, 12, 30) - newYearsEve).Days(), -1);
    EXPECT_EQ(newYearsEve.AddDays(-1e30), DateTime());
    EXPECT_EQ(newYearsEve.AddDays(1e30).Year(), 9999);
}

}  // namespace
}  // namespace engine
