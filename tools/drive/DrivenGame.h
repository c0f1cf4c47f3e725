#pragma once

#include <functional>
#include <stdexcept>

#include "drive/Stepper.h"
#include "engine/World.h"
#include "engine/json/Json.h"
#include "host/platform/TemporaryFolder.h"
#include "host/renderer/Screenshot.h"
#include "host/storage/FolderLock.h"
#include "host/window/Lifecycle.h"

namespace drive {

using namespace engine;

/// Something that was asked for did not hold.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Options {
    std::filesystem::path data;  ///< Empty for a temporary folder.
    std::uint64_t seed = 1;
    DateTime clock{2026, 5, 1, 10};
    std::string language = "en";
    /// Lets a test replace parts of the machine, before each launch.
    std::function<void(Platform&)> customize;
};

/// The real game on the packed content and a real save store, on a machine whose clocks are ours. It can
/// be launched any number of times. Whatever plays a frame throws `Failure` when a fault is reported.
class DrivenGame final : public Stepper {
public:
    explicit DrivenGame(Options options = {});

    /// Starts the game and plays until loading has ended.
    void Launch();
    /// This and `Kill` throw `Failure` when the next launch would take the save for damaged.
    void Quit();
    /// Drops it with no hook run, as a crash would.
    void Kill();
    bool IsRunning() const { return world.has_value(); }

    void Step() override;
    /// Moves the wall clock, either way. A running game is left and returned to.
    void Away(double seconds);
    double SecondsPlayed() const { return static_cast<double>(frames) / kFramesPerSecond; }

    /// A saved section as a restart would find it; null when there is none.
    Json Load(std::string_view section);
    /// Merge-patches a saved section while the game is not running.
    void Store(std::string_view section, const Json& patch);

    void Shot(const std::filesystem::path& file);
    host::FrameStats LastShot() const { return lastShot; }

    const std::string& Language() const { return options.language; }
    std::uint64_t Seed() const { return options.seed; }

private:
    Platform& OpenedPlatform();
    host::Lifecycle::Moment Now() const;
    void RequireRunning() const override;
    void ThrowOnFault();

    Options options;
    std::optional<host::TemporaryFolder> temporaryFolder;
    host::Folders folders;
    host::FolderLock lock;

    std::int64_t frames = 0;
    double secondsAway = 0;  ///< Real time never runs backward, whatever the wall clock is set to.
    TimeSpan clockShift;
    std::uint64_t launches = 0;
    host::FrameStats lastShot;

    // These last for one run of the game.
    std::optional<Platform> platform;
    std::shared_ptr<host::DesktopApplication> application;
    std::optional<World> world;
    std::optional<host::Lifecycle> lifecycle;
    std::optional<host::Screenshot> screenshot;
};

}  // namespace drive
