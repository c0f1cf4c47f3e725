#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "game/data/tables/CellText.h"
#include "game/data/tables/CsvReaderByString.h"

// Any text either parses into rows whose every cell can be read, or fails with the reader's own error.

namespace {

template <class Field>
void Convert(std::string_view cell) {
    Field field{};
    try {
        game::CellText::Parse(cell, field);
    } catch (const std::invalid_argument&) {
        // A whole number that does not parse fails the table; nothing else may throw.
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::optional<game::CsvReaderByString> csv;
    try {
        csv.emplace(text);
    } catch (const game::CsvError&) {
        return 0;
    }
    if (csv->RowCount() < 0 || csv->ColCount() < 0) std::abort();
    for (int row = 1; row <= csv->RowCount(); ++row) {
        for (int column = 1; column <= csv->ColCount(); ++column) {
            const std::string_view cell = csv->At(row, column);
            Convert<std::string>(cell);
            Convert<bool>(cell);
            Convert<int>(cell);
            Convert<std::int64_t>(cell);
            Convert<std::uint64_t>(cell);
            Convert<float>(cell);
            Convert<std::vector<std::string>>(cell);
            Convert<std::vector<int>>(cell);
            Convert<std::vector<float>>(cell);
        }
    }
    return 0;
}
