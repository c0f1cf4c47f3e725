/*
 * Keeps results on disk under a digest of their input, and spreads work over threads. `Get` builds
 * its path from the kind and `Digest`, then reads that file or writes a new one through Files.h.
 * `ForEachInParallel` hands out indices from one shared counter.
 */
#include "pack/core/Cache.h"

#include <fmt/format.h>

#include <atomic>
#include <cstdint>
#include <future>
#include <thread>
#include <vector>

#include "pack/core/Files.h"

namespace pack {

std::string Digest(std::string_view bytes) {
    // FNV-1a, then stirred so that the last bytes reach every digit.
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
    hash = (hash ^ hash >> 33) * 0xff51afd7ed558ccd;
    hash = (hash ^ hash >> 33) * 0xc4ceb9fe1a85ec53;
    return fmt::format("{:016x}", hash ^ hash >> 33);
}

std::string Cache::Get(std::string_view kind, std::string_view input,
                       const std::function<std::string()>& make) const {
    const std::filesystem::path file = folder / kind / Digest(input);
    if (std::filesystem::exists(file)) return ReadFile(file);
    std::string result = make();
    WriteFile(file, result);
    return result;
}

void ForEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    // At least one worker, since `hardware_concurrency` may return 0.
    std::vector<std::future<void>> workers(std::max(std::thread::hardware_concurrency() / 2, 1U));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (std::size_t index = next++; index < count; index = next++) work(index);
        });
    }
    // When `get` rethrows, the futures in `workers` still wait for their threads as they are
    // destroyed, so `next` outlives its last use.
    for (auto& worker : workers) worker.get();
}

}  // namespace pack
