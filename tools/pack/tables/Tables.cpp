/*
 * Puts the game's tables into the package. XML tables are expanded and turned into rows, other
 * files are read as CSV, and both then pass the same check of widths, ids and shown texts. The
 * balance files are shared with the expander before the first table is expanded, and the merged
 * translations are added as a table of their own.
 */
#include "pack/tables/Tables.h"

#include <fmt/format.h>

#include "engine/scene/FieldText.h"
#include "pack/core/Elements.h"
#include "pack/core/Files.h"
#include "pack/expand/Expander.h"

namespace pack {
namespace {

namespace fs = std::filesystem;
using engine::Element;

/// A title, the field names and a line of notes.
constexpr std::size_t kHeadRows = 3;
constexpr std::size_t kNamesRow = 1;

/// The cell, or for a list such as "text|picture;text|picture" each of its texts.
std::vector<std::string_view> ShownTexts(std::string_view cell) {
    // Without a bar the whole cell is one text, even if it holds semicolons. The views point into
    // `cell`, which must outlive them.
    if (cell.find('|') == std::string_view::npos) return {cell};
    std::vector<std::string_view> texts = engine::SplitFields(cell, ';');
    for (std::string_view& entry : texts) entry = entry.substr(0, entry.find('|'));
    return texts;
}

// Cells follow the order of `columns`, not of the attributes. An attribute without a column is
// refused, so a misspelt name cannot vanish. A column without an attribute stays empty, except
// that `id` falls back to `number`.
CsvRow GenerateRow(const Element& row, const std::vector<std::string>& columns, std::size_t number) {
    if (row.name != "row") throw std::invalid_argument(fmt::format("unknown element <{}>", row.name));
    for (const auto& [name, cell] : row.attributes) {
        if (std::ranges::find(columns, name) == columns.end()) {
            throw std::invalid_argument(fmt::format("the table has no column {}", name));
        }
    }
    CsvRow result{.origin = row.origin};
    for (const std::string& column : columns) {
        const std::string* cell = FindAttribute(row, column);
        result.cells.push_back(cell != nullptr ? *cell : column == "id" ? std::to_string(number) : "");
    }
    return result;
}

std::vector<CsvRow> Generate(const Element& table) {
    if (table.name != "table") throw std::invalid_argument("expected <table>");
    AllowOnly(table, {"columns"});
    const auto names = engine::SplitFields(Attribute(table, "columns"), ' ');
    const std::vector<std::string> columns(names.begin(), names.end());

    std::vector<CsvRow> rows{{{"Generated"}}, {columns, table.origin}, {{"-"}}};
    for (const Element& row : table.children) {
        // `rows` already holds the three heading rows, so the first row gets 3 - 3 + 1 = 1. Rows
        // with an id of their own are counted too: after one such row, the next is still number 2.
        rows.push_back(
            At(row.origin, [&] { return GenerateRow(row, columns, rows.size() - kHeadRows + 1); }));
    }
    return rows;
}

// Faults of structure throw at the first one found, whereas texts are reported by `translations`
// and the check goes on. A row may be shorter than the heading, and one that ends before the id
// column has no id to compare.
void Check(const std::vector<CsvRow>& rows, const Translations& translations) {
    if (rows.size() < kHeadRows) throw std::invalid_argument("a table begins with three rows of heading");
    const std::vector<std::string>& columns = rows[kNamesRow].cells;
    const std::size_t idColumn = std::ranges::find(columns, "id") - columns.begin();
    if (idColumn == columns.size()) throw SourceError(rows[kNamesRow].origin, "the table has no column id");

    std::set<std::string_view> ids;
    for (const CsvRow& row : rows | std::views::drop(kHeadRows)) {
        if (row.cells.size() > columns.size()) throw SourceError(row.origin, "more cells than columns");
        if (idColumn < row.cells.size() && !ids.insert(row.cells[idColumn]).second) {
            throw SourceError(row.origin, fmt::format("the id {} is used twice", row.cells[idColumn]));
        }
        for (const std::string& cell : row.cells) {
            for (const std::string_view text : ShownTexts(cell)) translations.CheckShown(text, row.origin);
        }
    }
}

}  // namespace

void PackTables(const fs::path& content, const Translations& translations, Package& package) {
    std::vector<fs::path> balance = FilesBelow(content / "balance", ".xml");
    if (fs::exists(content / "balance.xml")) balance.push_back(content / "balance.xml");
    Expander expander;
    expander.Share(balance, package.problems);

    package.Add("Excels/MultConfig.csv", translations.ToCsv());
    const fs::path folder = content / "tables";
    for (const fs::path& file : FilesBelow(folder, "")) {
        // Takes only the files that lie directly in the folder, none from folders below it.
        if (file.parent_path() != folder) continue;
        package.problems.Try(file.string() + ":1", [&] {
            const bool isGenerated = file.extension() == ".xml";
            // A written table is added with its own bytes; its parsed rows serve only the check.
            // Reading comes first, so a file that cannot be parsed is not added.
            const std::vector<CsvRow> rows =
                isGenerated ? Generate(expander.ExpandFile(file)) : ReadCsv(file);
            package.Add("Excels/" + PathBelow(folder, file, ".csv"),
                        isGenerated ? WriteCsv(rows) : ReadFile(file));
            // Runs after the table is added: a failure here is reported, but the table stays in
            // the package.
            Check(rows, translations);
        });
    }
}

}  // namespace pack
