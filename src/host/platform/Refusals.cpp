/*
 * Finds the Chinese for an English refusal and shows it in a message box. TranslateRefusal tries
 * the table's rows in order: PatternOf turns a row's English into a regular expression, and
 * Translate puts what its groups caught into the Chinese. The rows are parsed on first use and
 * kept.
 */
#include "host/platform/Refusals.h"

#include <SDL.h>

#include <regex>
#include <vector>

#include "host/Warn.h"
#include "host/window/Window.h"

namespace host {
namespace {

constexpr std::string_view kRows =
#include "Refusals.inc"
    ;

struct Row {
    std::string chinese;
    std::string english;
};

/// The cells of a line in the form of the tables: apart by commas, with quotes around a cell that
/// holds one, and doubled quotes in it.
std::vector<std::string> Cells(std::string_view line) {
    // One cell is there from the start, so an empty line gives a single empty cell and Rows passes
    // over it.
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (std::size_t at = 0; at < line.size(); ++at) {
        const char c = line[at];
        // Only within quotes does a pair stand for one quote: "say ""no""" becomes say "no", its
        // last quote closing the cell.
        if (c == '"' && quoted && at + 1 < line.size() && line[at + 1] == '"') {
            cells.back() += '"';
            ++at;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            cells.emplace_back();
        } else if (c != '\r') {
            cells.back() += c;
        }
    }
    return cells;
}

const std::vector<Row>& Rows() {
    static const std::vector<Row> rows = [] {
        std::vector<Row> read;
        std::size_t start = kRows.find('\n') + 1;  // Past the names of the columns.
        while (start < kRows.size()) {
            // A last line without a line break ends at the table's end, and the next start then
            // lies past it.
            const std::size_t end = std::min(kRows.find('\n', start), kRows.size());
            const std::vector<std::string> cells = Cells(kRows.substr(start, end - start));
            if (cells.size() >= 2) read.push_back({cells[0], cells[1]});
            start = end + 1;
        }
        return read;
    }();
    return rows;
}

const std::regex kPlaceholder(R"(\{(\d)\})");

/// The English with each placeholder as a group that takes anything.
std::regex PatternOf(const std::string& english) {
    // Escaped, so that a full stop in a sentence matches only itself. In the replacement `$&` is
    // the character found.
    static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
    std::string pattern;
    std::size_t done = 0;
    for (std::sregex_iterator at(english.begin(), english.end(), kPlaceholder), end; at != end; ++at) {
        pattern += std::regex_replace(english.substr(done, at->position() - done), special, R"(\$&)");
        pattern += "(.*)";
        done = at->position() + at->length();
    }
    pattern += std::regex_replace(english.substr(done), special, R"(\$&)");
    return std::regex(pattern);
}

std::string Translate(const Row& row, const std::smatch& found) {
    // The groups are in the order of the English placeholders, which the Chinese may put otherwise.
    std::vector<int> numbers;
    for (std::sregex_iterator at(row.english.begin(), row.english.end(), kPlaceholder), end; at != end; ++at)
        numbers.push_back(std::stoi((*at)[1]));
    std::string text;
    std::size_t done = 0;
    for (std::sregex_iterator at(row.chinese.begin(), row.chinese.end(), kPlaceholder), end; at != end;
         ++at) {
        text += row.chinese.substr(done, at->position() - done);
        // With the English "{1} needs {0}" the numbers are 1, 0, so a `{0}` in the Chinese is
        // found at index 1 and takes group 2; group 0 is the whole sentence. A number that the
        // English lacks adds nothing.
        const auto group = std::ranges::find(numbers, std::stoi((*at)[1]));
        if (group != numbers.end()) text += found[group - numbers.begin() + 1].str();
        done = at->position() + at->length();
    }
    return text + row.chinese.substr(done);
}

}  // namespace

std::string TranslateRefusal(std::string_view english, std::string_view language) {
    const std::string sentence(english);
    // Every language that begins with "zh" gets the same Chinese column.
    if (!language.starts_with("zh")) return sentence;
    for (const Row& row : Rows()) {
        std::smatch found;
        // The whole sentence must match, and the first such row wins. The groups point into
        // `sentence`, which therefore has to be a named string that outlives them.
        if (std::regex_match(sentence, found, PatternOf(row.english))) return Translate(row, found);
    }
    return sentence;
}

void Refuse(std::string_view english, std::string_view language) {
    Warn(english);
    // These three strings stay in variables because the box's structures hold only pointers to
    // their characters.
    const std::string title = TranslateRefusal("Forecourt cannot start", language);
    const std::string message = TranslateRefusal(english, language);
    const std::string ok = TranslateRefusal("OK", language);
    // The one button answers both Return and Escape.
    const SDL_MessageBoxButtonData button{
        SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, ok.c_str()};
    const SDL_MessageBoxData box{
        SDL_MESSAGEBOX_ERROR, nullptr, title.c_str(), message.c_str(), 1, &button, nullptr};
    int pressed = 0;
    // Without a display it fails, and the line is all there is.
    ReachDisplay([&] { return SDL_ShowMessageBox(&box, &pressed) == 0; });
}

}  // namespace host
