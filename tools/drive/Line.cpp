/*
 * Splits a script line into words with their quotes resolved, and reads words as numbers,
 * durations or JSON. Each word keeps its place in the source, so JsonFrom can go back to the text
 * as written even after the first word has been dropped.
 */
#include "drive/Line.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace drive {
namespace {

constexpr std::string_view kBlanks = " \t\r";
constexpr double kLargestNumber = 1e10;

/// Reads from after an opening quote up to and including its closing one.
std::string ReadQuoted(std::string_view text, std::size_t& at, char quote) {
    std::string quoted;
    while (at < text.size()) {
        const char c = text[at++];
        if (c == quote) return quoted;
        if (c == '\\' && quote == '"' && at < text.size()) {
            const char escaped = text[at++];
            quoted += escaped == 'n' ? '\n' : escaped;
        } else {
            quoted += c;
        }
    }
    throw std::invalid_argument("a quote is not closed");
}

}  // namespace

Line::Line(std::string_view text) {
    std::size_t at = 0;
    while ((at = text.find_first_not_of(kBlanks, at)) != std::string_view::npos && text[at] != '#') {
        Token& word = words.emplace_back(Token{.start = at});
        while (at < text.size() && kBlanks.find(text[at]) == std::string_view::npos) {
            // A single quote opens only at the start of a word, so the apostrophe in don't is a
            // plain character.
            const bool opensQuote = text[at] == '"' || (text[at] == '\'' && at == word.start);
            const char c = text[at++];
            word.text += opensQuote ? ReadQuoted(text, at, c) : std::string(1, c);
        }
    }
    source = text.substr(0, at);
}

double Line::Number(std::size_t index) const {
    const std::string& word = Word(index);
    const char* const end = word.data() + word.size();
    double number = 0;
    const auto [stop, error] = std::from_chars(word.data(), end, number);
    // The stop test refuses "12x", and the negated comparison also refuses "nan", which from_chars
    // accepts.
    if (error != std::errc() || stop != end || !(std::abs(number) < kLargestNumber)) {
        throw std::invalid_argument("\"" + word + "\" is not a usable number");
    }
    return number;
}

double Line::Duration(std::size_t index) const {
    const double seconds = Number(index);
    if (seconds < 0) throw std::invalid_argument("a time cannot be negative");
    return seconds;
}

engine::Json Line::JsonFrom(std::size_t index) const {
    const std::string rest = source.substr(words.at(index).start);
    // Bare JSON must come from the source, because its words have lost their quotes: {"a": 1}
    // became {a: and 1}. Only a last word that was quoted as a whole is taken unquoted.
    const bool isQuoted = rest.starts_with('\'') || rest.starts_with("\"{") || rest.starts_with("\"[");
    return engine::Json::Parse(isQuoted && index + 1 == words.size() ? Word(index) : rest);
}

}  // namespace drive
