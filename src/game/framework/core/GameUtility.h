#pragma once

#include <filesystem>

#include "game/Prelude.h"

namespace engine {
class Text;
}

namespace game::GameUtility {

void SetTextLeft(Text& text);
void SetTextUpperLeft(Text& text);

/// Replaces the file, also a read-only one, and makes its folders. False on any failure.
bool SafeWriteAllBytes(const std::filesystem::path& outFile, std::string_view outBytes);
inline bool SafeWriteAllText(const std::filesystem::path& outFile, std::string_view text) {
    return SafeWriteAllBytes(outFile, text);
}

}  // namespace game::GameUtility
