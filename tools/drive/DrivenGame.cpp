/*
 * Runs the game frame by frame on a machine whose clocks follow the count of frames, not real
 * time. Launch sets up the platform, the application, the world and its lifecycle, Step plays one
 * frame, and Kill takes the run down. The folders, their lock, the frame count and the clock
 * shifts outlive a run, so a later launch goes on from the same save at a later time. Faults are
 * looked for after each step and turned into a Failure.
 */
#include "drive/DrivenGame.h"

#include <fmt/format.h>

#include "game/Game.h"
#include "game/data/GameDataMgr.h"
#include "game/data/save/RecordChecks.h"
#include "game/data/save/SaveUtil.h"
#include "host/audio/SilentAudio.h"
#include "host/platform/OpenPlatform.h"
#include "host/storage/SqliteStore.h"

namespace drive {
namespace {

constexpr double kLongestLoading = 120;

/// Lives in UTC and leaves the real desktop alone. Its frames are not timed, so that work spread over
/// frames takes the same frames on every machine.
class DrivenApplication final : public host::DesktopApplication {
public:
    using DesktopApplication::DesktopApplication;

    std::optional<double> Uptime() const override { return std::nullopt; }
    DateTime ToLocalTime(DateTime utc) const override { return utc; }
    void KeepScreenAwake() override {}
    void OpenUrl(const std::string& url) override { fmt::print(stderr, "the game opens {}\n", url); }
};

/// Connected, but no server answers: a script gives the same result on every machine.
class EmptyNetwork final : public Network {
public:
    Reachability GetReachability() const override { return Reachability::Local; }
    std::unique_ptr<HttpRequest> BeginGet(const std::string&) override {
        return std::make_unique<Unanswered>();
    }
    // The first poll already holds the error, so a request of either kind never has to wait.
    HttpReply Get(const std::string&, TimeSpan) override { return *Unanswered().Poll(); }

private:
    struct Unanswered final : HttpRequest {
        std::optional<HttpReply> Poll() override { return HttpReply{.error = "no server answers"}; }
    };
};

void RequireSoundSave() {
    try {
        if (game::GameDataMgr::Instance().IsLoaded()) game::CheckSave();
    } catch (const game::DamagedSave& damage) {
        throw Failure(fmt::format("the game wrote a save that it would refuse: {}", damage.what()));
    }
}

}  // namespace

// The temporary folder is created while `folders` is being initialized, and the lock then needs
// `folders`. This relies on the order in which the class declares options, temporaryFolder,
// folders and lock.
DrivenGame::DrivenGame(Options given)
    : options(std::move(given)),
      folders(host::Folders::Within(options.data.empty() ? temporaryFolder.emplace().Path() : options.data)),
      lock(folders.data) {}

void DrivenGame::Launch() {
    if (IsRunning()) throw Failure("the game is running already");
    application = std::make_shared<DrivenApplication>(folders, options.language);
    Platform& machine = OpenedPlatform();
    machine.application = application;
    machine.network = std::make_shared<EmptyNetwork>();
    machine.audio = std::make_shared<host::SilentAudio>();
    // Comes after the defaults, which it may replace, and before the world is made from the
    // machine.
    if (options.customize) options.customize(machine);

    // Each launch takes the next seed: with seed 1 the first run gets 1 and the second gets 2.
    world.emplace(machine, options.seed + launches++);
    lifecycle.emplace(*world, *application, Now());
    game::Launch();
    ThrowOnFault();
    if (!RunUntil(&game::HasLoaded, kLongestLoading)) throw Failure("loading does not end");
}

void DrivenGame::Quit() {
    RequireRunning();
    world->Quit();
    ThrowOnFault();
    // Asked before Kill, which drops the store with the platform, and thrown after it, so that the
    // run is taken down first.
    const bool unsaved = OpenedPlatform().saves->Unsaved();
    Kill();
    if (unsaved) throw Failure("the last progress could not be saved");
}

void DrivenGame::Kill() {
    RequireRunning();
    // The check reads the live game's data, so it must come before anything is dropped; if it
    // throws, the game is still running. The resets then go from user to used: the lifecycle was
    // built on the world, and the world on the platform.
    RequireSoundSave();
    screenshot.reset();
    lifecycle.reset();
    world.reset();
    platform.reset();
}

void DrivenGame::Step() {
    RequireRunning();
    if (application->IsEnding()) throw Failure("the game has asked to quit");
    // Counted first, so that Now() already gives this frame's time.
    ++frames;
    lifecycle->Frame(Now());
    ThrowOnFault();
}

void DrivenGame::Away(double seconds) {
    if (IsRunning()) lifecycle->Leave();
    // Away(-60) sets the wall clock back a minute but adds nothing to the real time. A running
    // game sees both changes in the single step that follows.
    secondsAway += std::max(seconds, 0.0);
    clockShift.milliseconds += TimeSpan::FromSeconds(seconds).milliseconds;
    if (IsRunning()) Step();
}

Json DrivenGame::Load(std::string_view section) {
    // The cast throws std::bad_cast when `customize` has put in another kind of store.
    const auto& saves = dynamic_cast<const host::SqliteStore&>(*OpenedPlatform().saves);
    const auto text = saves.ReadCommitted(game::SaveUtil::KeyOf(section));
    return text ? Json::Parse(*text) : Json();
}

void DrivenGame::Store(std::string_view section, const Json& patch) {
    if (IsRunning()) throw Failure("a section can be stored only while the game is not running");
    Json value = Load(section);
    value.Merge(patch);

    KeyValueStore& saves = *OpenedPlatform().saves;
    // A null patch makes the whole value null, which removes the section.
    if (value.IsNull()) {
        saves.Erase(game::SaveUtil::KeyOf(section));
    } else {
        saves.Write(game::SaveUtil::KeyOf(section), value.ToString());
    }
    saves.Commit();
    // Reads the section back as committed, so a write that did not get through shows here.
    if (Load(section) != value) throw Failure("the save file cannot be written");
}

void DrivenGame::Shot(const std::filesystem::path& file) {
    RequireRunning();
    if (!screenshot) screenshot.emplace();
    lastShot = screenshot->Save(file);
    ThrowOnFault();
}

Platform& DrivenGame::OpenedPlatform() {
    // Load and Store may open it before a launch, and Launch then uses the same one. After Kill it
    // is opened anew from the folders.
    if (!platform) platform = host::OpenPlatform(folders);
    return *platform;
}

host::Lifecycle::Moment DrivenGame::Now() const {
    return {SecondsPlayed() + secondsAway,
            options.clock + clockShift + TimeSpan{frames * 1000 / kFramesPerSecond}};
}

void DrivenGame::RequireRunning() const {
    if (!IsRunning()) throw Failure("the game is not running");
}

void DrivenGame::ThrowOnFault() {
    if (application->Failure()) throw Failure("the game gave up: " + *application->Failure());
    if (!world->faults.empty()) throw Failure("fault: " + world->faults.front());
}

}  // namespace drive
