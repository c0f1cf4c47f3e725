#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Element.h"

namespace pack {

/// Throws when the file cannot be read.
std::string ReadFile(const std::filesystem::path& file);
/// Makes its folder and replaces the file in one step. A file that holds these bytes is left alone.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);
/// The files with this ending below a folder, sorted. None when there is no such folder.
std::vector<std::filesystem::path> FilesBelow(const std::filesystem::path& folder, std::string_view ending);
/// The path of `file` below `folder`, with `ending` in place of its own.
std::string PathBelow(const std::filesystem::path& folder, const std::filesystem::path& file,
                      std::string_view ending);

/// Reads an XML source. Every element's `origin` is its file and line.
engine::Element ReadXml(const std::filesystem::path& file);
/// One element to a line, without origins.
std::string WriteXml(const engine::Element& root);

}  // namespace pack
