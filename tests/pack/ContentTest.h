/*
 * Gives each test a content folder of its own under the system's temporary directory, and removes
 * it with everything in it afterwards.
 */
#pragma once

#include <unistd.h>

#include <filesystem>

#include "pack/core/Files.h"
#include "support/WorldTest.h"

namespace pack {

/// A folder of small sources that lasts for one test.
class ContentTest : public engine::WorldTest {
protected:
    ContentTest() { std::filesystem::create_directories(content); }
    ~ContentTest() override { std::filesystem::remove_all(folder); }

    std::filesystem::path Write(const std::string& path, std::string_view text) const {
        WriteFile(content / path, text);
        return content / path;
    }

    // The process id keeps test programs that run at the same time apart.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("forecourt-pack-" + std::to_string(getpid()));
    // Must stay below folder, which it is built from.
    const std::filesystem::path content = folder / "content";
};

}  // namespace pack
