/*
 * Locates the uncompressed entries of a zip archive and reads ranges of an open file.
 * `StoredEntries` finds the end record, follows it to the directory and gives offsets from the
 * archive's start, which can serve as a slice's `offset`. A `FileSlice` clamps each request to its
 * own size before it passes it on to the shared `PackedFile`.
 */
#include "engine/assets/PackedFile.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::uint32_t kEndOfDirectory = 0x06054b50;
constexpr std::uint32_t kDirectoryEntry = 0x02014b50;
constexpr std::uint32_t kLocalHeader = 0x04034b50;
constexpr std::size_t kEndOfDirectorySize = 22;
constexpr std::size_t kDirectoryEntrySize = 46;
constexpr std::size_t kLocalHeaderSize = 30;
constexpr std::uint16_t kEncrypted = 1;

/// Little-endian numbers at offsets of `bytes`; nothing beyond their end.
struct Reader {
    std::string_view bytes;

    bool Has(std::uint64_t at, std::uint64_t count) const {
        // Subtracts instead of adding, so that a huge offset or count cannot wrap round. Of 100
        // bytes, 10 from offset 90 fit and 11 do not.
        return at <= bytes.size() && count <= bytes.size() - at;
    }
    // Checks no bounds itself: the range must be known to lie inside `bytes`.
    std::uint32_t Number(std::uint64_t at, int size) const {
        std::uint32_t number = 0;
        for (int i = size - 1; i >= 0; --i) number = number << 8 | static_cast<std::uint8_t>(bytes[at + i]);
        return number;
    }
    std::uint16_t U16(std::uint64_t at) const { return static_cast<std::uint16_t>(Number(at, 2)); }
    std::uint32_t U32(std::uint64_t at) const { return Number(at, 4); }
};

}  // namespace

std::shared_ptr<const PackedFile> PackedFile::Open(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    if (!stream) return nullptr;
    return std::shared_ptr<const PackedFile>(new PackedFile(std::move(stream)));
}

std::size_t PackedFile::ReadAt(std::uint64_t offset, char* into, std::size_t count) const {
    // Held over both the seek and the read, since another thread's seek in between would move the
    // position.
    const std::scoped_lock lock(reading);
    // An earlier read that met the end leaves its failure flag set, and seeking would then fail
    // too.
    stream.clear();
    if (!stream.seekg(static_cast<std::streamoff>(offset))) return 0;
    stream.read(into, static_cast<std::streamsize>(count));
    return static_cast<std::size_t>(stream.gcount());
}

FileSlice FileSlice::Part(std::size_t from, std::size_t count) const {
    // Keeps `size - from` from wrapping below zero. For 100 bytes at offset 500, `Part(90, 20)`
    // gives 10 bytes at 590.
    from = std::min(from, size);
    return {file, offset + from, std::min(count, size - from)};
}

std::size_t FileSlice::ReadAt(std::size_t from, char* into, std::size_t count) const {
    if (!file || from >= size) return 0;
    return file->ReadAt(offset + from, into, std::min(count, size - from));
}

std::string FileSlice::Read() const {
    std::string bytes(size, '\0');
    bytes.resize(ReadAt(0, bytes.data(), size));
    return bytes;
}

std::map<std::string, std::pair<std::uint64_t, std::size_t>, std::less<>> StoredEntries(
    std::string_view archive) {
    std::map<std::string, std::pair<std::uint64_t, std::size_t>, std::less<>> entries;
    const Reader zip{archive};
    if (archive.size() < kEndOfDirectorySize) return entries;
    // The end record stands last, before a comment of at most 65535 bytes.
    std::uint64_t end = archive.size() - kEndOfDirectorySize;
    const std::uint64_t earliest = end > 0xffff ? end - 0xffff : 0;
    while (zip.U32(end) != kEndOfDirectory) {
        // Tested before the step back, so `end` cannot pass below zero.
        if (end == earliest) return entries;
        --end;
    }
    const std::uint16_t count = zip.U16(end + 10);
    std::uint64_t at = zip.U32(end + 16);
    for (std::uint16_t i = 0; i < count; ++i) {
        // A broken directory ends the walk, and the entries found so far are kept.
        if (!zip.Has(at, kDirectoryEntrySize) || zip.U32(at) != kDirectoryEntry) return entries;
        const std::uint16_t flags = zip.U16(at + 8);
        const std::uint16_t method = zip.U16(at + 10);
        const std::uint32_t packedSize = zip.U32(at + 20);
        const std::uint32_t size = zip.U32(at + 24);
        const std::uint16_t nameLength = zip.U16(at + 28);
        const std::uint64_t next =
            at + kDirectoryEntrySize + nameLength + zip.U16(at + 30) + zip.U16(at + 32);
        const std::uint32_t header = zip.U32(at + 42);
        if (!zip.Has(at + kDirectoryEntrySize, nameLength)) return entries;
        const std::string_view name = archive.substr(at + kDirectoryEntrySize, nameLength);
        // Moves on before the tests below, so that a skipped entry does not hold up the walk.
        at = next;
        // Sizes of 0xffffffff are kept in a further record, which no bundle needs.
        if (method != 0 || (flags & kEncrypted) != 0 || packedSize != size || size == 0xffffffff) continue;
        if (!zip.Has(header, kLocalHeaderSize) || zip.U32(header) != kLocalHeader) continue;
        // The local header has its own name and extra lengths, and the extra one may differ from
        // the directory's. With a header at 0, a name of 5 bytes and no extra field, the data
        // starts at 35.
        const std::uint64_t data = header + kLocalHeaderSize + zip.U16(header + 26) + zip.U16(header + 28);
        if (!zip.Has(data, size)) continue;
        entries.emplace(name, std::pair{data, std::size_t{size}});
    }
    return entries;
}

}  // namespace engine
