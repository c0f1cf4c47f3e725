#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace engine {

/// A bundle's file, in which the assets that are read only now and then (the pictures of sprite pages,
/// sounds, fonts) leave their bytes until they are needed. It stays open while any of them lasts.
class PackedFile {
public:
    /// Null when it cannot be opened.
    static std::shared_ptr<const PackedFile> Open(const std::filesystem::path& path);

    /// Up to `count` bytes from `offset`; answers how many there were.
    std::size_t ReadAt(std::uint64_t offset, char* into, std::size_t count) const;

private:
    explicit PackedFile(std::ifstream stream) : stream(std::move(stream)) {}

    mutable std::mutex reading;
    mutable std::ifstream stream;
};

/// Bytes that stay in a packed file until they are read.
struct FileSlice {
    std::shared_ptr<const PackedFile> file;
    std::uint64_t offset = 0;
    std::size_t size = 0;

    explicit operator bool() const { return file != nullptr; }
    /// `count` of its bytes from `from`, as far as it reaches.
    FileSlice Part(std::size_t from, std::size_t count) const;
    /// Up to `count` of its bytes from `from`; answers how many there were.
    std::size_t ReadAt(std::size_t from, char* into, std::size_t count) const;
    /// All of them; fewer when the file has been cut short since.
    std::string Read() const;
};

/// Where each entry of a zip archive that is stored as it is, neither compressed nor encrypted, lies in
/// its bytes: its offset and size, by name. Other entries, and whatever the archive does not spell out
/// plainly, are left out.
std::map<std::string, std::pair<std::uint64_t, std::size_t>, std::less<>> StoredEntries(
    std::string_view archive);

}  // namespace engine
