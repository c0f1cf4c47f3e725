/*
 * Builds a zip archive in memory with libzip and returns its bytes. One growing buffer stands in
 * for the archive's file: closing the archive writes into it, and only then is it opened for
 * reading. A step that fails throws, and the owning pointers release what was made so far.
 */
#include "engine/assets/BundleWriter.h"

#include <zip.h>

#include <memory>
#include <stdexcept>

#include "engine/assets/Bundle.h"

namespace engine {
namespace {

// One time for all entries, so that the time of packing does not get into the bytes.
constexpr std::time_t kFixedTime = 1'000'000'000;

void Require(bool held) {
    if (!held) throw std::runtime_error("cannot write a bundle");
}

}  // namespace

std::string WriteBundle(const std::map<std::string, std::string>& entries) {
    const std::unique_ptr<zip_source_t, void (*)(zip_source_t*)> memory(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    Require(memory != nullptr);
    std::unique_ptr<zip_t, void (*)(zip_t*)> archive(
        zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr), zip_discard);
    Require(archive != nullptr);
    // The archive gives up its reference to the buffer when it closes. This second one keeps the
    // buffer readable afterwards.
    zip_source_keep(memory.get());

    const auto finishEntry = [&](zip_int64_t index) {
        // Pictures and music are compressed already, and the rest is small.
        Require(index >= 0 && zip_set_file_compression(archive.get(), index, ZIP_CM_STORE, 0) == 0 &&
                zip_file_set_mtime(archive.get(), index, kFixedTime, 0) == 0);
    };
    // An archive without any entry would not be written at all.
    finishEntry(zip_dir_add(archive.get(), std::string(kPackageRoot).c_str(), ZIP_FL_ENC_UTF_8));
    for (const auto& [name, bytes] : entries) {
        // Refers to the bytes without copying them; they are read at `zip_close`, so `entries`
        // must last until then.
        zip_source_t* content = zip_source_buffer(archive.get(), bytes.data(), bytes.size(), 0);
        const zip_int64_t index = zip_file_add(archive.get(), name.c_str(), content, ZIP_FL_ENC_UTF_8);
        // Only a successful add takes over the source.
        if (index < 0) zip_source_free(content);
        finishEntry(index);
    }
    Require(zip_close(archive.get()) == 0);
    // A successful close has freed the archive already; after a failed one the pointer still has
    // to discard it.
    static_cast<void>(archive.release());

    zip_stat_t status;
    Require(zip_source_stat(memory.get(), &status) == 0 && zip_source_open(memory.get()) == 0);
    std::string bytes(status.size, '\0');
    Require(zip_source_read(memory.get(), bytes.data(), bytes.size()) == std::ssize(bytes));
    zip_source_close(memory.get());
    return bytes;
}

}  // namespace engine
