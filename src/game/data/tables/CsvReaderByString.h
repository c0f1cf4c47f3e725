#pragma once

#include <stdexcept>

#include "game/Prelude.h"

namespace game {

class CsvError : public std::runtime_error {
public:
    CsvError(const std::string& reason, int row) : std::runtime_error(reason), row(row) {}

    int row;  ///< From 1.
};

/// A parsed CSV text. Rows and columns count from 1.
///
/// The dialect is the tables' own: a blank line is a row, cells are not trimmed, and a line break
/// inside quotes becomes the four characters "/r/n".
class CsvReaderByString {
public:
    /// Throws `CsvError`.
    explicit CsvReaderByString(std::string_view text);

    int RowCount() const { return static_cast<int>(rowAL.size()); }
    /// The length of the longest row.
    int ColCount() const { return colCount; }
    /// Empty where the row is shorter than the longest. Throws `CsvError` outside the text.
    std::string_view At(int row, int column) const;

private:
    void AddRow(std::string_view line);
    [[noreturn]] void FailInNextRow(const std::string& reason) const;

    std::vector<std::vector<std::string>> rowAL;
    int colCount = 0;
};

}  // namespace game
