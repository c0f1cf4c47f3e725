/*
 * Builds the platform from the folders. The settings come first, because the log's name is read
 * from them, and the services last, installed into a platform that already has its stores.
 */
#include "host/platform/OpenPlatform.h"

#include <fstream>

#include "engine/platform/LocalServices.h"
#include "host/Version.h"
#include "host/Warn.h"
#include "host/platform/SettingsFile.h"
#include "host/storage/SqliteStore.h"

namespace host {
namespace {

engine::LocalServices::Sink JsonLinesSink(const std::filesystem::path& file) {
    // Copies of the sink share one stream, which closes with the last of them.
    const auto log = std::make_shared<std::ofstream>(file, std::ios::app);
    if (!*log) Warn("cannot write " + file.string());
    return [log](const engine::Json& record) { *log << record.ToString() << std::endl; };
}

}  // namespace

engine::Platform OpenPlatform(const Folders& folders) {
    engine::Platform platform;
    platform.settings = LoadSettings(folders.settingsFile);
    platform.version = Version();
    platform.saves = std::make_shared<SqliteStore>(folders.data / kSaveFile);
    platform.preferences = std::make_shared<SqliteStore>(folders.data / "preferences.db");

    const std::string log = platform.settings.Text("analytics.log_file");
    // An absolute path in the setting replaces the data folder.
    engine::LocalServices::Install(platform, log.empty() ? nullptr : JsonLinesSink(folders.data / log));
    return platform;
}

}  // namespace host
