/*
 * Loads one table's CSV and fills its rows through type-erased fields, so this code needs no
 * knowledge of the row class. The header row is mapped to fields once, then each data row is
 * stored cell by cell in that column order. Format and conversion errors travel as CsvError, which
 * carries the row number, and leave ReadTable as TableError with the table's name added.
 */
#include "game/data/tables/TableReader.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/assets/Asset.h"
#include "game/data/tables/CsvReaderByString.h"
#include "game/framework/core/Debug.h"
#include "game/framework/resources/ResMgr.h"

namespace game::detail {

namespace {

// Rows 1 and 3 are never looked at, so their content has no effect.
constexpr int kHeaderRow = 2;
constexpr int kFirstDataRow = 4;

/// The field of each column; null for a column without a name.
std::vector<const TableField*> MapColumns(const CsvReaderByString& csv, std::span<const TableField> fields) {
    std::vector<const TableField*> columns;
    for (int column = 1; column <= csv.ColCount(); ++column) {
        const std::string_view name = csv.At(kHeaderRow, column);
        const auto field = std::ranges::find(fields, name, &TableField::name);
        if (field == fields.end() && !name.empty()) {
            throw CsvError(fmt::format("there is no column \"{}\"", name), kHeaderRow);
        }
        // Unnamed columns still take a place, because Fill pairs columns with cells by position.
        columns.push_back(field != fields.end() ? &*field : nullptr);
    }
    return columns;
}

void Fill(GameConfigDataBase& target, const CsvReaderByString& csv, int row,
          std::span<const TableField* const> columns) {
    int column = 0;
    for (const TableField* field : columns) {
        const std::string_view cell = csv.At(row, ++column);
        if (field == nullptr) {
            // Nearly always a comma that should have been quoted, which shifts the rest of the row.
            if (!cell.empty()) throw CsvError(fmt::format("\"{}\" is under no column", cell), row);
            continue;
        }
        try {
            // A cell that does not convert throws std::invalid_argument, which knows neither
            // column nor row; both are added here.
            field->store(target, cell);
        } catch (const std::invalid_argument& error) {
            throw CsvError(fmt::format("{}: {}", field->name, error.what()), row);
        }
    }
}

}  // namespace

// Calls newRow once for each data row, duplicates included, and returns the zero-based numbers of
// the rows to keep. Ids stand in order of first appearance, but the last row with an id wins: ids
// a, b, a give 2, 1. Without an id column the result is empty, although the rows have been filled.
std::vector<std::size_t> ReadTable(const std::string& name, std::span<const TableField> fields,
                                   const std::function<GameConfigDataBase&()>& newRow) try {
    const std::string path = "Excels/" + name + ".csv";
    auto file = ResMgr::GetAssetCache<TextAsset>(path);
    if (!file) throw TableError(fmt::format("table {} is missing", name));
    const CsvReaderByString csv(file->text);
    // A table is read once in a world; its rows keep what they need of the text.
    ResMgr::ReleaseAsset(path);
    // The reader has copied its cells, so the text is not needed from here on.
    file.reset();
    const std::vector<const TableField*> columns = MapColumns(csv, fields);
    const bool hasId = std::ranges::any_of(columns, [](auto field) { return field && field->name == "id"; });

    std::vector<std::size_t> kept;
    std::unordered_map<std::string, std::size_t> positions;
    for (int row = kFirstDataRow; row <= csv.RowCount(); ++row) {
        GameConfigDataBase& filled = newRow();
        Fill(filled, csv, row, columns);
        if (!hasId) continue;

        // For a known id emplace changes nothing and returns the existing entry, so the later row
        // takes over the earlier one's place.
        const auto [position, isNew] = positions.emplace(filled.id, kept.size());
        if (isNew) {
            kept.emplace_back();
        } else {
            Debug::LogWarning("key重复 》》》" + name + " key:" + filled.id);
        }
        // Counts from the first data row, which matches the order of the newRow calls.
        kept[position->second] = row - kFirstDataRow;
    }
    return kept;
} catch (const CsvError& error) {
    throw TableError(fmt::format("table {}, row {}: {}", name, error.row, error.what()));
}

}  // namespace game::detail
