/*
 * Tells the game about the desktop it runs on, and notes what the game asks for, such as a frame
 * rate or an end, until the owner reads it. Machine time is counted in UTC from the Unix epoch and
 * then moved to the local zone. The language is settled once, when the object is built.
 */
#include "host/platform/DesktopApplication.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <ctime>

#include "host/Warn.h"

namespace host {
using engine::DateTime;
using engine::TimeSpan;
namespace {

DateTime UnixEpoch() {
    return {1970, 1, 1};
}

// Uses the offset in force at that instant, so summer time counts: 12:00 with an offset of 7200
// seconds gives 14:00. A time that cannot be converted comes back unchanged.
DateTime InLocalZone(DateTime utc) {
    const auto instant = static_cast<std::time_t>((utc - UnixEpoch()).TotalSeconds());
    std::tm local{};
    return localtime_r(&instant, &local) != nullptr ? utc.AddSeconds(static_cast<double>(local.tm_gmtoff))
                                                    : utc;
}

// An unset variable and an empty one look the same to the callers.
std::string_view Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

/// "zh_TW" of "zh_TW.UTF-8".
std::string_view LanguageTag(std::string_view locale) {
    return locale.substr(0, locale.find_first_of(".@"));
}

}  // namespace

// As messages choose it: the first of the desktop's list of languages ("zh_CN:en"), unless the locale is
// the plain one, which always speaks English.
std::string LanguageOfEnvironment() {
    std::string_view locale;
    // In order of precedence: the first that is not empty decides.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (!(locale = Variable(name)).empty()) break;
    }
    const std::string_view tag = LanguageTag(locale);
    if (tag.empty() || tag == "C" || tag == "POSIX") return "en";

    // With LANG at "zh_CN.UTF-8", a LANGUAGE of "en_GB:en" gives "en_GB", and an empty one gives
    // "zh_CN".
    const std::string_view preferred = Variable("LANGUAGE");
    const std::string_view first = LanguageTag(preferred.substr(0, preferred.find(':')));
    return std::string(first.empty() ? tag : first);
}

DesktopApplication::DesktopApplication(Folders folders, std::string language)
    : folders(std::move(folders)),
      language(language.empty() ? LanguageOfEnvironment() : std::move(language)) {}

DateTime DesktopApplication::MachineTime() {
    using namespace std::chrono;
    const auto sinceEpoch = duration_cast<milliseconds>(system_clock::now().time_since_epoch());
    return InLocalZone(UnixEpoch() + TimeSpan{sinceEpoch.count()});
}

double DesktopApplication::MachineUptime() {
    timespec time{};
    clock_gettime(CLOCK_BOOTTIME, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

DateTime DesktopApplication::ToLocalTime(DateTime utc) const {
    return InLocalZone(utc);
}

void DesktopApplication::KeepScreenAwake() {
    SDL_DisableScreenSaver();
}

void DesktopApplication::OpenUrl(const std::string& url) {
    // The desktop's opener would also run a local file.
    const bool isWebPage = url.starts_with("https://") || url.starts_with("http://");
    // A refused or failed opening leaves only a warning, and the game goes on.
    if (!isWebPage || SDL_OpenURL(url.c_str()) != 0) Warn("cannot open the web page \"" + url + "\"");
}

void DesktopApplication::Fail(std::string_view reason) {
    // The first reason stays, even if more failures follow before the loop ends.
    if (!failure) failure = reason;
    ending = true;
}

}  // namespace host
