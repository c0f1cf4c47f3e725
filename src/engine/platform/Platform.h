#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/DateTime.h"

namespace engine {

class AdService;
class AnalyticsService;
class AttributionService;
class SocialService;

/// Something about a store that the player must be told.
enum class StoreNotice {
    RestoredFromCopy,  ///< The file was damaged and is set aside; play goes on from the last good copy.
    StartedAfresh,     ///< The same, but there was no good copy.
    CannotWrite,       ///< A full disk or a read-only folder. Nothing is dropped, and commits are retried.
    WritingAgain,      ///< After `CannotWrite`: everything that waited has been written.
    Rewritten,         ///< The file was damaged or changed by another hand during play. It is set aside, and
                       ///< the whole save is written anew.
};

/// Texts under keys. Writes are read back at once, and become lasting together at `Commit`.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    virtual std::optional<std::string> Read(std::string_view key) const = 0;
    virtual void Write(std::string_view key, std::string value) = 0;
    virtual void Erase(std::string_view key) = 0;
    /// The world calls this once a frame. Writing a value that the key already has costs nothing.
    virtual void Commit() = 0;
    /// While held, `Commit` does nothing: writes wait, and are lost if the program ends meanwhile.
    virtual void HoldCommits(bool /*held*/) {}
    /// Writes that commits are not holding back wait because the last commit failed.
    virtual bool Unsaved() const { return false; }
    /// Whether what is written differs from what was committed, so that a commit would write it.
    virtual bool HasChanges() const = 0;

    // Recovery, which a store without a file has no use for
    /// The load succeeded: what has been committed so far becomes the last good copy.
    virtual void KeepAsLastGood() {}
    /// A value does not fit its reader. Sets the file aside and goes back to the last good copy, or, at
    /// a second call, to nothing. The caller then starts its load again.
    virtual void SetAsideAsDamaged(std::string_view /*reason*/) {}
    /// The oldest notice that has not been taken yet.
    virtual std::optional<StoreNotice> TakeNotice() { return std::nullopt; }
};

enum class Reachability { None, Local, Carrier };

struct HttpReply {
    std::string error;  ///< Empty on success.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
};

/// A request under way; dropping it abandons it.
class HttpRequest {
public:
    virtual ~HttpRequest() = default;

    /// Nothing until the reply, or the failure, has arrived.
    virtual std::optional<HttpReply> Poll() = 0;
};

class Network {
public:
    virtual ~Network() = default;

    virtual Reachability GetReachability() const = 0;
    virtual std::unique_ptr<HttpRequest> BeginGet(const std::string& url) = 0;
    /// Blocks for at most `limit`.
    virtual HttpReply Get(const std::string& url, TimeSpan limit) = 0;
};

/// Plays clips. Whether a sound still plays is worked out by the engine, so a silent device will do.
class AudioDevice {
public:
    using Voice = std::uint64_t;
    struct Settings {
        float volume = 1;
        float pitch = 1;
        bool loop = false;

        bool operator==(const Settings&) const = default;
    };

    virtual ~AudioDevice() = default;

    virtual Voice Play(const AssetPtr<AudioClip>& clip, const Settings& settings) = 0;
    /// Both ignore a voice that has ended.
    virtual void Change(Voice voice, const Settings& settings) = 0;
    virtual void Stop(Voice voice) = 0;
};

/// The program as the operating system sees it.
class Application {
public:
    virtual ~Application() = default;

    virtual DateTime Now() const = 0;
    /// Monotonic seconds, for work that fits itself into a frame's time; none where frames are not
    /// timed, and such work then takes one step a frame.
    virtual std::optional<double> Uptime() const { return std::nullopt; }
    /// The local reading of an instant given in UTC.
    virtual DateTime ToLocalTime(DateTime utc) const = 0;
    /// A language tag such as "en" or "zh_TW".
    virtual std::string SystemLanguage() const = 0;
    virtual std::filesystem::path ReadOnlyFolder() const = 0;
    virtual std::filesystem::path WritableFolder() const = 0;

    virtual void SetFrameRate(int framesPerSecond) = 0;
    virtual void KeepScreenAwake() = 0;
    virtual void OpenUrl(const std::string& url) = 0;
    /// Calls a method of the phone's host activity. A desktop has none and answers nothing.
    virtual std::optional<std::string> CallHost(std::string_view method,
                                                const std::vector<std::string>& arguments) = 0;
    /// Both end the program after this frame; `Fail` tells the player why and exits with an error.
    virtual void Quit() = 0;
    virtual void Fail(std::string_view reason) = 0;
};

/// The settings file: service addresses, ad units, tokens and developer switches, by "section.name".
struct Settings {
    std::map<std::string, std::string, std::less<>> values;

    /// Empty when it is not set.
    std::string Text(std::string_view key) const {
        const auto value = values.find(key);
        return value != values.end() ? value->second : std::string();
    }
    bool Flag(std::string_view key) const { return Text(key) == "true"; }
};

/// The machine under a world. The host, the driver and the tests each put one together.
struct Platform {
    /// That of the running world.
    static Platform& Current();

    std::shared_ptr<Application> application;
    std::shared_ptr<KeyValueStore> saves;
    std::shared_ptr<KeyValueStore> preferences;
    std::shared_ptr<Network> network;
    std::shared_ptr<AudioDevice> audio;
    Settings settings;
    std::string version;  ///< Of the program, such as "1.2.0".

    // The outside services, declared in Services.h
    std::shared_ptr<AdService> ads;  ///< Null without an ad network: the game then brings its own.
    std::shared_ptr<SocialService> social;
    std::shared_ptr<AnalyticsService> analytics;
    std::shared_ptr<AttributionService> attribution;
};

}  // namespace engine
