#pragma once

#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "host/platform/Folders.h"

namespace host {

/// The language of the desktop's messages, such as "en" or "zh_CN".
std::string LanguageOfEnvironment();

/// The program on a desktop. Its wall clock moves only when it is set, which the frame loop does once a
/// frame: a game that is told it was left therefore still sees the moment of its last frame.
class DesktopApplication : public engine::Application {
public:
    /// An empty `language` stands for the system's.
    DesktopApplication(Folders folders, std::string language);

    static engine::DateTime MachineTime();
    /// Seconds of a monotonic clock that goes on while the machine sleeps.
    static double MachineUptime();
    void SetNow(engine::DateTime value) { now = value; }

    engine::DateTime Now() const override { return now; }
    std::optional<double> Uptime() const override { return MachineUptime(); }
    engine::DateTime ToLocalTime(engine::DateTime utc) const override;
    std::string SystemLanguage() const override { return language; }
    std::filesystem::path ReadOnlyFolder() const override { return folders.content; }
    std::filesystem::path WritableFolder() const override { return folders.data; }

    void SetFrameRate(int framesPerSecond) override { frameRate = framesPerSecond; }
    void KeepScreenAwake() override;
    void OpenUrl(const std::string& url) override;
    std::optional<std::string> CallHost(std::string_view, const std::vector<std::string>&) override {
        return std::nullopt;
    }
    void Quit() override { ending = true; }
    void Fail(std::string_view reason) override;

    // What the game has asked for
    int FrameRate() const { return frameRate; }
    bool IsEnding() const { return ending; }
    const std::optional<std::string>& Failure() const { return failure; }

private:
    Folders folders;
    std::string language;
    engine::DateTime now = MachineTime();
    int frameRate = engine::kFramesPerSecond;
    bool ending = false;
    std::optional<std::string> failure;
};

}  // namespace host
