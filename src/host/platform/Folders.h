#pragma once

#include <filesystem>

namespace host {

/// Where the program's files are.
struct Folders {
    /// The user's own, by the XDG rules.
    static Folders OfUser();
    /// Saves and settings together in one folder.
    static Folders Within(const std::filesystem::path& folder);

    std::filesystem::path content;  ///< The packed content, beside the program.
    std::filesystem::path data;
    std::filesystem::path settingsFile;
};

}  // namespace host
