/*
 * Formats numbers in two steps: the value is first rounded to text, then sign, unit or target are
 * put around that text. Deciding on the sign only after rounding keeps "+0" and "-0" out. Unit
 * texts go through LanMgr::GetStr with the Chinese wording as key, so changing such a literal also
 * changes the row it looks up.
 */
#include "game/framework/text/Figures.h"

#include <cmath>

#include <fmt/format.h>

#include "game/framework/text/LanMgr.h"

namespace game::Figures {

namespace {

constexpr std::int64_t kMinutesAnHour = 60;

std::string WithSign(char sign, std::string figure) {
    if (sign == 0 || figure == "0") return figure;
    return sign + figure;
}

}  // namespace

std::string Plain(double value, int decimals) {
    std::string text = fmt::format("{:.{}f}", value, std::max(decimals, 0));
    // Only a fraction may lose zeros: 4.80 becomes 4.8 and 12.00 becomes "12." and then 12, while
    // 120 without decimals has no point and stays whole.
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

std::string Signed(char sign, double value, int decimals) {
    return WithSign(sign, Plain(std::abs(value), decimals));
}

std::string Percent(double percent, int decimals) {
    return Plain(percent, decimals) + '%';
}

std::string SignedPercent(char sign, double percent, int decimals) {
    return Signed(sign, percent, decimals) + '%';
}

std::string Seconds(double seconds, int decimals) {
    return LanMgr::GetStr("{0}秒", Plain(seconds, decimals));
}

std::string SignedSeconds(char sign, double seconds, int decimals) {
    return LanMgr::GetStr("{0}秒", Signed(sign, seconds, decimals));
}

std::string Minutes(std::int64_t minutes) {
    return LanMgr::GetStr("{0}分钟", minutes);
}

std::string SignedMinutes(char sign, std::int64_t minutes) {
    return LanMgr::GetStr("{0}分钟", Signed(sign, static_cast<double>(minutes), 0));
}

std::string SignedHours(char sign, double hours, int decimals) {
    std::string figure = fmt::format("{:.{}f}", std::abs(hours), std::max(decimals, 0));
    // A figure of nothing but zeros and the point, such as 0.0, gets no sign; WithSign would miss
    // it, as it compares with "0" alone.
    if (figure.find_first_not_of("0.") != std::string::npos && sign != 0) figure.insert(0, 1, sign);
    return LanMgr::GetStr("{0}小时", figure);
}

std::string HoursAndMinutes(std::int64_t minutes) {
    minutes = std::max<std::int64_t>(minutes, 0);
    if (minutes < kMinutesAnHour) return Minutes(minutes);
    if (minutes % kMinutesAnHour == 0) return LanMgr::GetStr("{0}小时", minutes / kMinutesAnHour);
    return LanMgr::GetStr("{0}小时{1}分钟", minutes / kMinutesAnHour, minutes % kMinutesAnHour);
}

std::string Progress(std::int64_t count, std::int64_t target) {
    // The inner max keeps the upper bound at 0 or more, as std::clamp requires; 5 of 3 gives 3/3.
    return fmt::format("{}/{}", std::clamp<std::int64_t>(count, 0, std::max<std::int64_t>(target, 0)),
                       target);
}

}  // namespace game::Figures
