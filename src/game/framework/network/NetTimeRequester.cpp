/*
 * Makes a blocking GET and turns the reply's Date header into local time; every other outcome
 * falls back to `Time::Now()`.
 */
#include "game/framework/network/NetTimeRequester.h"

#include <ctime>
#include <iomanip>
#include <sstream>

#include "engine/platform/Platform.h"

namespace game {
namespace {

constexpr TimeSpan kTimeLimit{3000};

/// Reads "Fri, 01 May 2026 10:00:00 GMT".
std::optional<DateTime> ParseHttpDate(const std::string& text) {
    std::tm parts{};
    std::istringstream stream(text);
    // Day and month names are read by the stream's locale; the classic one keeps them English
    // whatever the global locale is.
    stream.imbue(std::locale::classic());
    stream >> std::get_time(&parts, "%a, %d %b %Y %H:%M:%S GMT");
    if (stream.fail() || !text.ends_with("GMT")) return std::nullopt;
    // `std::tm` counts years from 1900 and months from 0, so May 2026 is held as 126 and 4.
    return DateTime(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min,
                    parts.tm_sec);
}

}  // namespace

DateTime NetTimeRequester::GetNetDateTime() {
    const Platform& platform = Platform::Current();
    const std::string url = platform.settings.Text("services.time_server");
    if (url.empty() || platform.network->GetReachability() == Reachability::None) return Time::Now();

    const HttpReply reply = platform.network->Get(url, kTimeLimit);
    std::optional<DateTime> utc;
    for (const auto& [name, value] : reply.headers) {
        if (name == "Date") utc = ParseHttpDate(value);
    }
    return utc && reply.error.empty() ? platform.application->ToLocalTime(*utc) : Time::Now();
}

}  // namespace game
