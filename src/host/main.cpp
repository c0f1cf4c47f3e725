/*
 * Starts the program. main reads the options and picks the folders; Play then locks the data
 * folder, opens the window, puts the platform together and runs the frame loop until it ends.
 * Standard exceptions from Play end up in main, which shows their text through Refuse and exits
 * with a failure.
 */
#include <CLI/CLI.hpp>
#include <random>

#include "game/Game.h"
#include "host/Version.h"
#include "host/network/CurlNetwork.h"
#include "host/platform/OpenPlatform.h"
#include "host/platform/Refusals.h"
#include "host/storage/FolderLock.h"
#include "host/window/FrameLoop.h"

namespace {

void Play(const host::Folders& folders, const std::string& language) {
    host::FrameLoop::CatchEndSignals();
    // Declared before the window, the platform and the world, so that it is released after they
    // are gone.
    const host::FolderLock lock(folders.data);
    host::Window window;

    const auto application = std::make_shared<host::DesktopApplication>(folders, language);
    engine::Platform platform = host::OpenPlatform(folders);
    // Kept here because the platform is moved into the world, while the saves are asked once more
    // at the end.
    const std::shared_ptr<engine::KeyValueStore> saves = platform.saves;
    const auto audio = std::make_shared<host::OpenAlDevice>();
    platform.application = application;
    platform.audio = audio;
    platform.network = std::make_shared<host::CurlNetwork>();

    engine::World world(std::move(platform), std::random_device()());
    host::FrameLoop loop(window, world, *application, *audio);
    game::Launch();
    loop.Run();
    // Comes before both checks, so that a failure or an unsaved change that arises while quitting
    // is reported too.
    world.Quit();
    if (application->Failure()) throw std::runtime_error(*application->Failure());
    if (saves->Unsaved()) throw std::runtime_error("the last progress could not be saved, and is lost");
}

}  // namespace

int main(int argc, char** argv) {
    std::string data;
    std::string language;
    CLI::App app{"Forecourt: an idle game about running a car-service business.", "forecourt"};
    app.set_version_flag("--version", "Forecourt " + host::Version());
    app.add_option("--data", data, "Keep the saved game and the settings in this folder")->type_name("DIR");
    app.add_option("--lang", language, "Use this language instead of the system's")
        ->check(CLI::IsMember({"en", "zh"}));
    // Returns from main by itself after --help, --version or a wrong option.
    CLI11_PARSE(app, argc, argv);

    try {
        Play(data.empty() ? host::Folders::OfUser() : host::Folders::Within(data), language);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        host::Refuse(error.what(), language.empty() ? host::LanguageOfEnvironment() : language);
        return EXIT_FAILURE;
    }
}
