/*
 * Sets text alignment and writes whole files, creating the folders they need.
 */
#include "game/framework/core/GameUtility.h"

#include <fstream>

#include "engine/ui/Text.h"

namespace game {

void GameUtility::SetTextLeft(Text& text) {
    text.alignment = TextAlign::MiddleLeft;
}

void GameUtility::SetTextUpperLeft(Text& text) {
    text.alignment = TextAlign::UpperLeft;
}

bool GameUtility::SafeWriteAllBytes(const std::filesystem::path& outFile, std::string_view outBytes) {
    namespace fs = std::filesystem;
    std::error_code ignored;  // Whatever matters of these failures shows in the write.
    fs::create_directories(outFile.parent_path(), ignored);
    // Must precede the opening, which would fail on a read-only file.
    fs::permissions(outFile, fs::perms::owner_write, fs::perm_options::add, ignored);

    std::ofstream file(outFile, std::ios::binary);
    file << outBytes;
    // Closing flushes what is still buffered, so a full disk may show only here; `good` has to be
    // asked afterwards.
    file.close();
    return file.good();
}

}  // namespace game
