/*
 * Converts between a count of milliseconds from the start of year 1 and calendar fields or text,
 * with the calendar of std::chrono. The constructor goes through `operator+`, which keeps the
 * count between 0 and the last millisecond of year 9999. `Parse` and `ToString` share one layout
 * of fixed width, in which the milliseconds may be left out.
 */
#include "engine/core/DateTime.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kDay = 86'400'000;
constexpr chrono::sys_days kFirstDay = chrono::year{1} / 1 / 1;
constexpr std::int64_t kLatest =
    (chrono::sys_days(chrono::year{10000} / 1 / 1) - kFirstDay).count() * kDay - 1;

chrono::year_month_day Civil(int year, int month, int day) {
    return chrono::year{year} / month / day;
}

// The division drops the time of day, which is right because counts are not negative.
chrono::year_month_day Civil(std::int64_t milliseconds) {
    return kFirstDay + chrono::days(milliseconds / kDay);
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    constexpr auto kLongest = static_cast<double>(kLatest);
    // Clamped before rounding, as `llround` has no defined result beyond its range. NaN would pass
    // through the clamp, so it becomes 0 first; 1.5 gives 1500.
    return {std::isnan(seconds) ? 0 : std::llround(std::clamp(seconds * 1000, -kLongest, kLongest))};
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const std::int64_t days = (chrono::sys_days(Civil(year, month, day)) - kFirstDay).count();
    *this = DateTime() + TimeSpan{days * kDay + ((hour * 60LL + minute) * 60 + second) * 1000};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    constexpr std::string_view kPattern = "0000-00-00T00:00:00.000";
    constexpr std::size_t kWholeSeconds = kPattern.find('.');
    // A '0' in the pattern stands for any digit; other characters must match exactly.
    const auto fits = [](char given, char wanted) {
        return wanted == '0' ? given >= '0' && given <= '9' : given == wanted;
    };
    if (text.size() != kWholeSeconds && text.size() != kPattern.size()) return std::nullopt;
    if (!std::ranges::equal(text, kPattern.substr(0, text.size()), fits)) return std::nullopt;

    const auto number = [&](std::size_t at, std::size_t digits) {
        int value = 0;
        // The short form ends before the milliseconds, which then count as 0.
        if (at < text.size()) std::from_chars(text.data() + at, text.data() + at + digits, value);
        return value;
    };
    const int year = number(0, 4), month = number(5, 2), day = number(8, 2);
    const int hour = number(11, 2), minute = number(14, 2), second = number(17, 2);
    // `ok` refuses dates such as 30 February, but it accepts year 0, hence the test of its own.
    if (year < 1 || !Civil(year, month, day).ok() || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    return DateTime(year, month, day, hour, minute, second) + TimeSpan{number(20, 3)};
}

std::string DateTime::ToString() const {
    // Digit by digit, since saving writes many of these.
    std::string text = "0000-00-00T00:00:00.000";
    const auto put = [&](std::size_t at, std::size_t digits, std::int64_t value) {
        // Fills from the last digit back, with leading zeros: 7 in two digits becomes "07".
        for (std::size_t end = at + digits; end > at; --end, value /= 10)
            text[end - 1] = static_cast<char>('0' + value % 10);
    };
    const chrono::year_month_day date = Civil(milliseconds);
    const std::int64_t time = milliseconds % kDay;
    put(0, 4, static_cast<int>(date.year()));
    put(5, 2, static_cast<unsigned>(date.month()));
    put(8, 2, static_cast<unsigned>(date.day()));
    put(11, 2, time / 3'600'000);
    put(14, 2, time / 60'000 % 60);
    put(17, 2, time / 1000 % 60);
    if (time % 1000 != 0) {
        put(20, 3, time % 1000);
    } else {
        // Cuts off the point and the milliseconds, which leaves the short form that `Parse` takes.
        text.resize(19);
    }
    return text;
}

int DateTime::Year() const {
    return static_cast<int>(Civil(milliseconds).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(Civil(milliseconds).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(Civil(milliseconds).day()));
}

DateTime DateTime::Date() const {
    return *this - TimeSpan{milliseconds % kDay};
}

DateTime DateTime::operator+(TimeSpan span) const {
    DateTime sum;
    // Limits the span and not the sum, so the addition cannot overflow. A count of 5 and a span of
    // -10 give a span of -5 and a sum of 0.
    sum.milliseconds = milliseconds + std::clamp(span.milliseconds, -milliseconds, kLatest - milliseconds);
    return sum;
}

}  // namespace engine
