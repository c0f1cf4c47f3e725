/*
 * Splits CSV text into rows of unwrapped cells in two passes. The constructor first joins physical
 * lines until their quotes balance, then AddRow cuts the joined line at commas and glues back the
 * pieces that belong to one quoted cell. Rows are numbered after joining, so a reported row can be
 * lower than the line number in the text.
 */
#include "game/data/tables/CsvReaderByString.h"

#include <algorithm>

namespace game {

namespace {

constexpr char kQuote = '"';
constexpr std::size_t kShortestWrappedCell = 3;

bool HasOddQuotes(std::string_view text) {
    return std::count(text.begin(), text.end(), kQuote) % 2 == 1;
}

bool BeginsWithOddRun(std::string_view text) {
    return std::min(text.find_first_not_of(kQuote), text.size()) % 2 == 1;
}

bool EndsWithOddRun(std::string_view text) {
    return (text.size() - (text.find_last_not_of(kQuote) + 1)) % 2 == 1;
}

/// Whether a piece between two commas starts a quoted cell that goes on past the second.
bool OpensCell(std::string_view piece) {
    // A doubled quote is content, so only an odd run can open or close a cell. "a" closes itself,
    // while "a"" stays open. The count settles a piece that is a lone quote, whose single run
    // would otherwise serve as both opening and closing: the cell "," is cut into two such pieces.
    return BeginsWithOddRun(piece) && (!EndsWithOddRun(piece) || HasOddQuotes(piece));
}

/// Cuts the first line off `text`, with its line feed, carriage return or both.
std::string_view TakeLine(std::string_view& text) {
    const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
    text.remove_prefix(line.size());
    // A final line break adds no row, because the constructor stops once the text is empty.
    text.remove_prefix(text.starts_with("\r\n") ? 2 : text.empty() ? 0 : 1);
    return line;
}

/// A cell that starts with a quote loses its first and last character, and its doubled quotes are halved.
std::string Unwrapped(std::string_view cell) {
    if (cell.size() < kShortestWrappedCell || cell.front() != kQuote) return std::string(cell);

    std::size_t last = cell.size() - 1;
    while (last > 1 && (cell[last] & 0xC0) == 0x80) --last;  // The character may be several bytes.

    std::string text;
    for (std::size_t i = 1; i < last; ++i) {
        text += cell[i];
        // Skips the second quote of a pair, so "a""b" becomes a"b.
        if (cell[i] == kQuote && i + 1 < last && cell[i + 1] == kQuote) ++i;
    }
    return text;
}

}  // namespace

CsvReaderByString::CsvReaderByString(std::string_view text) {
    while (!text.empty()) {
        std::string line(TakeLine(text));
        // Only a line with an odd number of quotes changes the state; one with an even number
        // leaves the cell open.
        for (bool open = HasOddQuotes(line); open;) {
            if (text.empty()) FailInNextRow("CSV文件的格式有错误");
            const std::string_view next = TakeLine(text);
            line.append("/r/n").append(next);
            open = !HasOddQuotes(next);
        }
        AddRow(line);
    }
}

void CsvReaderByString::AddRow(std::string_view line) {
    const auto pieceFrom = [&](std::size_t start) {
        // Without a further comma the length is huge, and substr cuts it to the rest of the line.
        return line.substr(start, line.find(',', start) - start);
    };

    std::vector<std::string> cells;
    // The <= matters: "a," gives two cells, and a blank line gives one empty cell.
    for (std::size_t start = 0; start <= line.size();) {
        std::string_view piece = pieceFrom(start);
        std::size_t end = start + piece.size();
        for (bool open = OpensCell(piece); open; open = !EndsWithOddRun(piece)) {
            // Must come before the next piece is taken, since end + 1 would lie outside the line.
            if (end == line.size()) FailInNextRow("数据格式有问题");
            piece = pieceFrom(end + 1);
            end += 1 + piece.size();
        }
        cells.push_back(Unwrapped(line.substr(start, end - start)));
        start = end + 1;
    }
    colCount = std::max(colCount, static_cast<int>(cells.size()));
    rowAL.push_back(std::move(cells));
}

// The failing row has not been stored yet, so its number is one more than the count.
void CsvReaderByString::FailInNextRow(const std::string& reason) const {
    throw CsvError(reason, RowCount() + 1);
}

std::string_view CsvReaderByString::At(int row, int column) const {
    if (row <= 0) throw CsvError("行数不能小于0", row);
    if (row > RowCount()) throw CsvError("没有当前行的数据", row);
    if (column <= 0) throw CsvError("列数不能小于0", row);
    if (column > colCount) throw CsvError("没有当前列的数据", row);

    const std::vector<std::string>& cells = rowAL[row - 1];
    // The view points into this reader's own strings and must not outlive it.
    return column <= std::ssize(cells) ? cells[column - 1] : std::string_view();
}

}  // namespace game
