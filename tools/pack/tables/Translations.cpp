/*
 * Merges the translation rows of many CSV files into one map, keyed by the trimmed source text,
 * and reports texts that cannot be shown. The constructor fills the map, after which it is only
 * read: to write the merged table, and to look up texts from tables, templates and C++ sources.
 * For the sources, a small scanner finds the calls and collects the string literals in their first
 * argument.
 */
#include "pack/tables/Translations.h"

#include <fmt/format.h>

#include "engine/text/RichText.h"
#include "pack/core/Files.h"

namespace pack {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kBlanks = " \t\r\n";

// Text made of blanks alone becomes empty: the first line removes all of it, and then npos + 1
// wraps to 0.
std::string_view Trimmed(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

bool IsAscii(std::string_view text) {
    // The byte is taken as unsigned because a signed char above 0x7f would be negative and pass as
    // ASCII.
    return std::ranges::all_of(text, [](unsigned char byte) { return byte < 0x80; });
}

// Judges the plain text, and only by characters from U+4E00 to U+9FFF. Chinese punctuation alone,
// such as U+3002, does not count.
bool HasChinese(std::string_view text) {
    return std::ranges::any_of(engine::ReadPlainText(text), [](const engine::StyledCharacter& character) {
        return character.code >= U'\u4e00' && character.code <= U'\u9fff';
    });
}

bool IsInComment(std::string_view codeBefore) {
    // Looks from the start of the last line. On the first line `rfind` finds nothing, and npos + 1
    // wraps to 0, the start of the file.
    return codeBefore.find("//", codeBefore.rfind('\n') + 1) != std::string_view::npos;
}

/// Takes a string literal off the front of `code`, with those that follow it directly.
std::string TakeLiteral(std::string_view& code) {
    std::string text;
    // Neighbouring literals are joined as the language does it: "ab" "cd" gives abcd.
    while (code.starts_with('"')) {
        std::size_t at = 1;
        for (; at < code.size() && code[at] != '"'; ++at) {
            // Drops the backslash and keeps what follows, so an escaped quote does not end the
            // literal. Before an n the backslash stays, and the text holds the two characters \n.
            if (code[at] == '\\' && at + 1 < code.size() && code[at + 1] != 'n') ++at;
            text += code[at];
        }
        // Without a closing quote `at` is already the size, and one more would make `substr`
        // throw.
        code = Trimmed(code.substr(std::min(at + 1, code.size())));
    }
    return text;
}

/// The literals in the first argument of a call whose opening bracket stands just before `code`.
std::vector<std::string> FirstArgumentLiterals(std::string_view code) {
    std::vector<std::string> literals;
    // The depth starts at 1 for the bracket already passed, and only a comma at that depth ends
    // the argument. After GetStr(Pick(a, "x"), "y") the result is x alone, while a choice between
    // two literals gives both.
    for (int depth = 1; depth > 0 && !code.empty() && !(depth == 1 && code.front() == ',');) {
        // Taken whole, so that brackets and commas inside a literal do not count.
        if (code.front() == '"') {
            literals.push_back(TakeLiteral(code));
            continue;
        }
        if (code.front() == '(') ++depth;
        if (code.front() == ')') --depth;
        code.remove_prefix(1);
    }
    return literals;
}

}  // namespace

Translations::Translations(const fs::path& folder, const engine::FontSet& fonts, Problems& problems)
    : fonts(fonts), problems(problems) {
    for (const fs::path& file : FilesBelow(folder, ".csv")) {
        problems.Try(file.string() + ":1", [&] {
            const std::vector<CsvRow> lines = ReadCsv(file);
            const std::vector<std::string> plain{"id", "English"};
            const std::vector<std::string> withChinese{"id", "English", "Chinese"};
            // Compared cell for cell, so the names and their order must be exact. The heading also
            // sets how many cells the rows below may have.
            if (lines.empty() || (lines.front().cells != plain && lines.front().cells != withChinese)) {
                throw std::invalid_argument("the first line must be id,English or id,English,Chinese");
            }
            const std::size_t columns = lines.front().cells.size();
            for (const CsvRow& row : lines | std::views::drop(1)) {
                // Each row has its own `Try`, inside that of the file, so a bad row is reported at
                // its own line and the next ones are still read.
                problems.Try(row.origin, [&] { Add(row, columns); });
            }
        });
    }
}

void Translations::Add(const CsvRow& row, std::size_t columns) {
    if (row.cells.size() < 2 || row.cells.size() > columns || row.cells[1].empty()) {
        throw std::invalid_argument("a row is a text and its English; a cell with a comma needs quotes");
    }
    const std::string_view key = Trimmed(row.cells[0]);
    const std::string& english = row.cells[1];
    // A text written in English says in Chinese what it shows to Chinese players.
    if (row.cells.size() == 3 && !row.cells[2].empty() && (!IsAscii(key) || !HasChinese(row.cells[2]))) {
        throw std::invalid_argument("only a text in English has a Chinese cell, in Chinese");
    }
    // `emplace` keeps the row that came first. Several files may repeat a text with the same
    // English; a different English is refused, naming both places. The row is stored before the
    // checks below, so CheckShown finds its text even if they fail.
    const CsvRow& first = rows.emplace(key, row).first->second;
    if (first.cells[1] != english) {
        throw std::invalid_argument(fmt::format("\"{}\" is \"{}\" here, but \"{}\" at {}", key, english,
                                                first.cells[1], first.origin));
    }
    if (HasChinese(english)) throw std::invalid_argument(fmt::format("\"{}\" is not English", english));
    CheckGlyphs(key, row.origin);
    CheckGlyphs(english, row.origin);
    if (row.cells.size() == 3) CheckGlyphs(row.cells[2], row.origin);
}

std::string Translations::ToCsv() const {
    std::vector<CsvRow> table{{{"Merged from the files of content/tables/MultConfig"}},
                              {{"id", "English", "ChineseTraditional", "type", "Chinese"}},
                              {{"Chinese"}}};
    // Nothing selects traditional Chinese; the simplified wording stands in for it.
    for (const auto& [key, row] : rows) {
        // Without a Chinese cell the key stands in the traditional column and the last column
        // stays empty: key X with the English Start becomes X,Start,X,0, with nothing after the
        // last comma.
        const std::string chinese = row.cells.size() == 3 ? row.cells[2] : "";
        table.push_back({{key, row.cells[1], chinese.empty() ? key : chinese, "0", chinese}});
    }
    return WriteCsv(table);
}

void Translations::CheckShown(std::string_view text, const std::string& origin) const {
    // Plain ASCII needs neither a row nor a look at the fonts, and a text with a row had its
    // glyphs checked when the row was added.
    if (IsAscii(text) || rows.contains(Trimmed(text))) return;
    // Other text beyond ASCII, such as an accented letter, needs no row, only glyphs.
    if (HasChinese(text)) problems.Add({origin, fmt::format("\"{}\" has no English row", Trimmed(text))});
    CheckGlyphs(text, origin);
}

void Translations::CheckGlyphs(std::string_view text, const std::string& origin) const {
    for (const engine::StyledCharacter& character : engine::ReadRichText(text)) {
        if (fonts.HasGlyph(character.code)) continue;
        problems.Add({origin, fmt::format("no font has U+{:04X} of \"{}\"",
                                          static_cast<std::uint32_t>(character.code), text)});
    }
}

void Translations::CheckCode(const fs::path& folder) const {
    constexpr std::string_view kCall = "GetStr(";
    for (const std::string_view ending : {".cpp", ".h"}) {
        for (const fs::path& file : FilesBelow(folder, ending)) {
            const std::string source = ReadFile(file);
            const std::string_view code = source;
            for (std::size_t at = 0; (at = code.find(kCall, at)) != std::string_view::npos;) {
                // Moves past the call before anything can `continue`, so the search never finds
                // the same place again.
                at += kCall.size();
                if (IsInComment(code.substr(0, at))) continue;
                // This is the line of the call; literals further down in the same argument are
                // reported there too.
                const auto line = std::ranges::count(code.substr(0, at), '\n') + 1;
                for (const std::string& literal : FirstArgumentLiterals(code.substr(at))) {
                    CheckShown(literal, fmt::format("{}:{}", file.string(), line));
                }
            }
        }
    }
}

}  // namespace pack
