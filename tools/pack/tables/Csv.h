#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace pack {

struct CsvRow {
    std::vector<std::string> cells;
    std::string origin;  ///< "file:line".
};

/// Stricter than the game's reader: throws on a blank line, a stray quote and a cell of several lines.
std::vector<CsvRow> ReadCsv(const std::filesystem::path& file);
std::string WriteCsv(const std::vector<CsvRow>& rows);

}  // namespace pack
