#include <fmt/format.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "host/platform/TemporaryFolder.h"
#include "host/storage/SqliteStore.h"

// A save file of any bytes either opens, or is set aside as damaged with play going on from nothing.
// Either way what is saved next lasts, and the file as it was is kept.

namespace {

[[noreturn]] void Fail(std::string_view what) {
    fmt::print(stderr, "{}\n", what);
    std::abort();
}

std::string BytesOf(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const host::TemporaryFolder folder;
    const auto file = folder.Path() / "save.db";
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::ofstream(file, std::ios::binary) << bytes;

    bool setAside = false;
    try {
        host::SqliteStore store(file);
        setAside = store.TakeNotice().has_value();
        store.Write("1_MONEY", "[7]");
        store.Commit();
        if (store.TakeNotice()) Fail("a sound folder cannot be written");
    } catch (const host::StorageError& error) {
        Fail(fmt::format("the file was taken for one that cannot be read: {}", error.what()));
    }
    if (setAside && BytesOf(folder.Path() / "save.damaged-1.db") != bytes)
        Fail("the damaged file was not kept");
    if (host::SqliteStore(file).Read("1_MONEY") != "[7]") Fail("what was saved did not last");
    return 0;
}
