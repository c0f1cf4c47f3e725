/*
 * Reads CSV into rows that remember their file and line, and writes rows back with quotes only
 * where a comma or a quote needs them. Reading splits the file into lines, and each line is
 * consumed from its front, cell by cell.
 */
#include "pack/tables/Csv.h"

#include <fmt/format.h>

#include <sstream>

#include "pack/core/Files.h"
#include "pack/core/SourceError.h"

namespace pack {
namespace {

/// Takes one cell off the front of `line`, up to its comma.
std::string TakeCell(std::string_view& line) {
    std::string cell;
    if (!line.starts_with('"')) {
        cell = line.substr(0, line.find(','));
        line.remove_prefix(cell.size());
        // Quotes inside an unquoted cell pass in pairs: 5" is refused, a "b" c is kept as it is.
        if (std::ranges::count(cell, '"') % 2 != 0) throw std::invalid_argument("a stray quote");
        return cell;
    }
    // Each round takes the text up to the next quote. For "a""b" the first leaves "b", whose quote
    // proves the pair and opens the second round; the cell is a"b.
    for (;;) {
        const std::size_t quote = line.find('"', 1);
        if (quote == std::string_view::npos) throw std::invalid_argument("a quote is not closed");
        cell += line.substr(1, quote - 1);
        line.remove_prefix(quote + 1);
        if (!line.starts_with('"')) break;
        cell += '"';
    }
    if (!line.empty() && line.front() != ',') throw std::invalid_argument("text after a closing quote");
    return cell;
}

std::vector<std::string> SplitCells(std::string_view line) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.empty()) throw std::invalid_argument("a blank line");
    std::vector<std::string> cells{TakeCell(line)};
    // What is left begins with a comma. A comma at the end still yields a last, empty cell.
    while (!line.empty()) {
        line.remove_prefix(1);
        cells.push_back(TakeCell(line));
    }
    return cells;
}

std::string Quoted(const std::string& cell) {
    if (cell.find_first_of(",\"") == std::string::npos) return cell;
    std::string quoted = "\"";
    for (const char letter : cell) quoted.append(letter == '"' ? 2 : 1, letter);
    return quoted + '"';
}

}  // namespace

std::vector<CsvRow> ReadCsv(const std::filesystem::path& file) {
    std::vector<CsvRow> rows;
    std::istringstream text(ReadFile(file));
    for (std::string line; std::getline(text, line);) {
        // Every line gives one row or throws, so the count of rows is also the line number.
        const std::string origin = fmt::format("{}:{}", file.string(), rows.size() + 1);
        rows.push_back({At(origin, [&] { return SplitCells(line); }), origin});
    }
    return rows;
}

std::string WriteCsv(const std::vector<CsvRow>& rows) {
    std::string text;
    for (const CsvRow& row : rows) {
        for (const std::string& cell : row.cells) {
            if (&cell != &row.cells.front()) text += ',';
            text += Quoted(cell);
        }
        text += '\n';
    }
    return text;
}

}  // namespace pack
