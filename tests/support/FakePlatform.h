#pragma once

#include "engine/core/Time.h"
#include "engine/platform/Platform.h"

namespace engine {

/// A store in memory. `committed` is what would survive a crash.
class MemoryStore : public KeyValueStore {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    std::optional<std::string> Read(std::string_view key) const override;
    void Write(std::string_view key, std::string value) override;
    void Erase(std::string_view key) override;
    void Commit() override;
    void HoldCommits(bool hold) override { held = hold; }
    bool HasChanges() const override { return values != committed; }

    /// Forgets what was not committed.
    void Crash();

    Values values;
    Values committed;
    bool held = false;

private:
    bool changed = false;
};

/// A machine whose clock the test sets, and that notes what is asked of it.
class FakeApplication : public Application {
public:
    DateTime Now() const override { return now; }
    /// Every reading moves the clock on by `readingCost`, as though each step between two readings took
    /// that long. Untimed, as in most tests, unless `uptime` is set.
    std::optional<double> Uptime() const override {
        if (uptime) *uptime += readingCost;
        return uptime;
    }
    DateTime ToLocalTime(DateTime utc) const override { return utc + utcOffset; }
    std::string SystemLanguage() const override { return language; }
    std::filesystem::path ReadOnlyFolder() const override { return readOnlyFolder; }
    std::filesystem::path WritableFolder() const override { return writableFolder; }

    void SetFrameRate(int framesPerSecond) override { frameRate = framesPerSecond; }
    void KeepScreenAwake() override {}
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    std::optional<std::string> CallHost(std::string_view method,
                                        const std::vector<std::string>& arguments) override;
    void Quit() override { hasQuit = true; }
    void Fail(std::string_view reason) override { failure = reason; }

    DateTime now{2026, 5, 1, 10};
    mutable std::optional<double> uptime;
    double readingCost = 0;
    TimeSpan utcOffset;
    std::string language = "en";
    std::filesystem::path readOnlyFolder;
    std::filesystem::path writableFolder;
    std::optional<std::string> hostAnswer;

    int frameRate = 0;
    std::vector<std::string> openedUrls;
    std::vector<std::string> hostCalls;  ///< As "method(first, second)".
    bool hasQuit = false;
    std::string failure;
};

/// Answers the addresses in `replies` at once, and fails for all others.
class FakeNetwork : public Network {
public:
    Reachability GetReachability() const override { return reachability; }
    std::unique_ptr<HttpRequest> BeginGet(const std::string& url) override;
    HttpReply Get(const std::string& url, TimeSpan limit) override;

    Reachability reachability = Reachability::Local;
    std::map<std::string, HttpReply> replies;
    std::vector<std::string> requested;
};

/// Keeps the voices that were started and not stopped.
class FakeAudio : public AudioDevice {
public:
    struct Sound {
        AssetPtr<AudioClip> clip;
        Settings settings;
    };

    Voice Play(const AssetPtr<AudioClip>& clip, const Settings& settings) override;
    void Change(Voice voice, const Settings& settings) override;
    void Stop(Voice voice) override { voices.erase(voice); }

    std::map<Voice, Sound> voices;

private:
    Voice lastVoice = 0;
};

/// The fakes of one machine. They outlive a world, so that a test can launch again on the same stores.
struct FakePlatform {
    Platform Assemble() const;

    std::shared_ptr<FakeApplication> application = std::make_shared<FakeApplication>();
    std::shared_ptr<MemoryStore> saves = std::make_shared<MemoryStore>();
    std::shared_ptr<MemoryStore> preferences = std::make_shared<MemoryStore>();
    std::shared_ptr<FakeNetwork> network = std::make_shared<FakeNetwork>();
    std::shared_ptr<FakeAudio> audio = std::make_shared<FakeAudio>();
    Settings settings;
};

}  // namespace engine
