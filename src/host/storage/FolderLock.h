#pragma once

#include <filesystem>

namespace host {

/// Keeps other copies of the game out of a data folder. It ends with the process, however that ends.
class FolderLock {
public:
    /// Makes the folder when it is missing. Throws when another copy holds it, or when it is no folder.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor = -1;
};

}  // namespace host
