/*
 * Runs the desktop host's small services against real files and environment variables: settings,
 * user folders, sound decoding, the language choice and absences from play. The settings tests
 * write `settings.ini` into a fresh temporary folder, load it, and compare both the values and
 * what was printed or thrown. The lifecycle test drives a world by hand with made-up moments, so
 * it waits for no real clock.
 */
#include <fmt/format.h>

#include <fstream>

#include "engine/platform/Services.h"
#include "host/audio/Samples.h"
#include "host/platform/OpenPlatform.h"
#include "host/platform/SettingsFile.h"
#include "host/platform/TemporaryFolder.h"
#include "host/window/Lifecycle.h"
#include "support/WorldTest.h"

namespace host {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(Settings, AFileOverridesTheShippedOnesAndCanNameAnEventLog) {
    const TemporaryFolder folder;
    // The stream is a temporary, so the file is closed before it is loaded. It mixes both line
    // endings, and its value holds `=` and `#`: the line splits at the first `=` alone, and only
    // the outer spaces go.
    std::ofstream(folder.Path() / "settings.ini")
        << "# mine\r\n[ads]\r\n unit = a=b#c \r\n[analytics]\nlog_file=log";
    const Platform platform = OpenPlatform(Folders::Within(folder.Path()));
    EXPECT_EQ(platform.settings.Text("ads.unit"), "a=b#c");
    // The file does not name this key, so the shipped value shows through.
    EXPECT_EQ(platform.settings.Text("attribution.week_card"), "mu2kte");

    platform.analytics->Track("guide", {{"guide_id", 1}});
    std::string line;
    // The platform is still open here, so the event has to be in the file as soon as `Track`
    // returns. The relative name `log` lands beside the settings file.
    std::getline(std::ifstream(folder.Path() / "log"), line);
    EXPECT_EQ(line, R"({"call":"track","event":"guide","properties":{"guide_id":1}})");
}

TEST(Settings, ABrokenLineIsNamed) {
    const TemporaryFolder folder;
    std::ofstream(folder.Path() / "settings.ini") << "[ads]\nunit\n";
    EXPECT_THAT([&] { OpenPlatform(Folders::Within(folder.Path())); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("settings.ini:2")));
}

TEST(Settings, WhatCannotBeUsedIsNamedAndTheShippedValueHolds) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "settings.ini";
    std::ofstream(file) << "[developer]\ndebug = true\n\nauto_collect = maybe\n[ads]\nunits = x\n";
    testing::internal::CaptureStderr();
    Settings settings = LoadSettings(file);
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                AllOf(HasSubstr(file.string() + ":4: developer.auto_collect is \"maybe\""),
                      HasSubstr(file.string() + ":6: there is no setting ads.units")));
    // One unusable line does not cost the file its good ones.
    EXPECT_TRUE(settings.Flag("developer.debug"));
    EXPECT_EQ(settings.Text("developer.auto_collect"), "false");

    std::filesystem::remove(file);
    // A folder under the file's name is reported, and loading still returns the shipped values
    // instead of throwing.
    std::filesystem::create_directory(file);
    testing::internal::CaptureStderr();
    settings = LoadSettings(file);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(file.string() + " is a folder"));
    EXPECT_EQ(settings.Text("ads.unit"), "rewarded-main");
}

TEST(Settings, AFileThatCannotBeReadIsNamed) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "settings.ini";
    // Its first page is never mapped, so reading it fails whoever reads.
    std::filesystem::create_symlink("/proc/self/mem", file);
    testing::internal::CaptureStderr();
    const Settings settings = LoadSettings(file);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("cannot read " + file.string()));
    EXPECT_EQ(settings.Text("ads.unit"), "rewarded-main");
}

TEST(Folders, FollowTheXdgRules) {
    setenv("HOME", "/home/ada", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    // The XDG rules have relative paths ignored, so the settings fall back to `.config` under
    // `HOME`, while the absolute data path is taken as it is.
    setenv("XDG_CONFIG_HOME", "relative", 1);
    EXPECT_EQ(Folders::OfUser().data, "/data/forecourt");
    EXPECT_EQ(Folders::OfUser().settingsFile, "/home/ada/.config/forecourt/settings.ini");
}

TEST(Samples, AreDecodedFromMemory) {
    using namespace std::string_view_literals;
    // The `sv` suffix keeps the literal's full length; as a plain C string it would end at its
    // first zero byte.
    const auto samples = Samples::Decode(
        "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x80\x3e\0\0\2\0\x10\0data\4\0\0\0\0\x40\0\x80"sv);
    ASSERT_TRUE(samples);
    EXPECT_EQ(samples->rate, 8000);
    EXPECT_THAT(samples->values, ElementsAre(16383, -32767));
    EXPECT_FALSE(Samples::Decode("no sound"));
}

struct FocusDiary : Component {
    void OnFocus(bool hasFocus) override {
        // The hour is read inside the callback, so an entry shows which time a component sees at
        // that moment, not merely that it was called.
        entries.push_back(fmt::format("{} at {}", hasFocus ? "back" : "left", Time::Now().Hour()));
    }

    std::vector<std::string> entries;
};

// What a desktop sets when its user picks a language, and what the game then speaks.
TEST(DesktopApplication, TheSystemLanguageIsTheOneThatMessagesWouldUse) {
    struct Case {
        const char* language;
        const char* lcAll;
        const char* lang;
        std::string_view expected;
    };
    // `LANGUAGE` comes before `LC_ALL`, and that before `LANG`; of a list such as `zh_TW:en` the
    // first entry counts. A `C` locale switches translation off, so `zh_CN` in `LANGUAGE` still
    // gives `en`. Endings such as `.UTF-8` and `@euro` are cut.
    const Case cases[] = {
        {"", "", "zh_CN.UTF-8", "zh_CN"},
        {"zh_TW:en", "", "en_GB.UTF-8", "zh_TW"},
        {"", "zh_HK.UTF-8", "en_US", "zh_HK"},
        {"zh_CN", "", "C.UTF-8", "en"},
        {"", "", "", "en"},
        {"", "", "de_DE@euro", "de_DE"},
    };
    const auto set = [](const char* name, const char* value) {
        if (*value == '\0') {
            unsetenv(name);
        } else {
            setenv(name, value, 1);
        }
    };
    // It ranks above `LANG`, so one inherited from the shell would decide the cases that set only
    // `LANG`.
    unsetenv("LC_MESSAGES");
    for (const Case& example : cases) {
        set("LANGUAGE", example.language);
        set("LC_ALL", example.lcAll);
        set("LANG", example.lang);
        EXPECT_EQ(DesktopApplication(Folders(), "").SystemLanguage(), example.expected)
            << example.language << " " << example.lcAll << " " << example.lang;
    }
    // A language given to the constructor beats the environment, where `LANG` is still
    // `de_DE@euro`.
    EXPECT_EQ(DesktopApplication(Folders(), "zh").SystemLanguage(), "zh");
}

// The save made on leaving stamps the start of the absence, so it must not see the later time.
TEST(Lifecycle, SleepAndMinimisingAreOneAbsenceEachFromTheLastFrameOn) {
    // Both clocks move together: `at(3)` is 10800 seconds and three o'clock.
    const auto at = [](double hour) {
        return Lifecycle::Moment{hour * 3600, DateTime(2026, 5, 1).AddHours(hour)};
    };
    const auto application = std::make_shared<DesktopApplication>(Folders(), "en");
    World world({.application = application}, 1);
    Lifecycle lifecycle(world, *application, at(1));
    const Ref<FocusDiary> diary = Node::Create("Diary").Add<FocusDiary>();

    lifecycle.Frame(at(1.001));
    // Nearly two hours without a frame count as sleep. The player left at the last frame, in hour
    // 1, and is back at 3.
    lifecycle.Frame(at(3));
    // `Leave` is given no time, so the absence starts at the last frame, hour 3. The long gap
    // before the next frame belongs to it and must not add a second pair of entries.
    lifecycle.Leave();
    lifecycle.Frame(at(7));
    EXPECT_THAT(diary->entries, ElementsAre("left at 1", "back at 3", "left at 3", "back at 7"));
    // The six hours between the moments do not pass as game time.
    EXPECT_LT(Time::Elapsed(), 1.1);
}

}  // namespace
}  // namespace host
