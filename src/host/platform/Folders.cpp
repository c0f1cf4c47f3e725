/*
 * Works out the paths of the packed content, the saves and the settings file, without creating any
 * of them.
 */
#include "host/platform/Folders.h"

#include <cstdlib>
#include <stdexcept>

namespace host {
namespace fs = std::filesystem;
namespace {

fs::path ContentFolder() {
    // The link leads to the running program, so the content is found from whatever folder it was
    // started in.
    return fs::read_symlink("/proc/self/exe").parent_path() / "data";
}

fs::path XdgFolder(const char* variable, const char* belowHome) {
    // The rules say to ignore a relative path.
    if (const char* set = std::getenv(variable); set != nullptr && *set == '/')
        return fs::path(set) / "forecourt";
    // With HOME at "/home/user" and no XDG_DATA_HOME, the data folder is
    // "/home/user/.local/share/forecourt".
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0')
        throw std::runtime_error("HOME is not set: name a folder with --data");
    return fs::path(home) / belowHome / "forecourt";
}

}  // namespace

Folders Folders::OfUser() {
    return {ContentFolder(), XdgFolder("XDG_DATA_HOME", ".local/share"),
            XdgFolder("XDG_CONFIG_HOME", ".config") / "settings.ini"};
}

Folders Folders::Within(const fs::path& folder) {
    // Made absolute, so that it does not depend on the working directory later.
    const fs::path data = fs::absolute(folder);
    return {ContentFolder(), data, data / "settings.ini"};
}

}  // namespace host
